// The settings that every program of the sanitizer build starts with; ASAN_OPTIONS, where it is set, comes after them.
//
// intercept_tls_get_addr=0: when a thread first touches the thread-local variables of a library loaded at run time,
// and the block that the C library made for them begins 16 bytes past a page boundary, the sanitizer takes the 16
// bytes before it for a header that gives the block's bounds. This C library keeps no such header, so the guess reads
// the sanitizer's own allocation header instead, and the leak check at exit scans from an address near zero and dies.
// The OpenGL driver's shader compiler has a small block of this kind, so whether a run that drew anything passed hung
// on where its allocations happened to fall, which a change of folder or environment was enough to move. The blocks
// come from the sanitizer's own malloc and each thread's table of them is scanned, so without the guess the leak check
// still reaches them and whatever they point to.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
