// Logistics: the goods-return wizard and its re-invoicing, the return
// reasons, the transfer of shipped boxes between export orders, document
// models, invoice layouts and pre-printed forms, and the sanitary
// certificates. It stands above the receivables, whose titles open the
// goods-return wizard, and below the fiscal documents, whose managers open
// its transfers and document models; it opens the goods-return door the
// payables declare (payables/PortasCompras.h). Its screens come in units of
// their own; until the first, this unit gives the area its library and its
// place in the order of the areas (src/CMakeLists.txt).
