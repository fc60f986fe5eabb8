// Purchasing: the purchase notes with their items, taxes, costs and due
// dates, the tax checks of their items, the NF-e events of a note, and the
// purchase-order approval. It stands above the fiscal documents, whose
// managers a note opens through their factory, and opens the doors the
// payables' approval screen declares for its notes and orders
// (payables/PortasCompras.h). Its screens come in units of their own; until
// the first, this unit gives the area its library and its place in the
// order of the areas (src/CMakeLists.txt).
