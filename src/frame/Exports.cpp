// The extern "C" entry points of the library.
