// The pictures themselves are compiled by rcc into an object library of their own,
// which Qt's CMake support hands on to every executable that links `assets`, however
// many static libraries lie in between. CMake wants a static library to have at least
// one source of its own, and this file is it.
