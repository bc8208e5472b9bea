// Built into every program of a build with AddressSanitizer, and into no other, so that its tests,
// the programs that they start and the runs by hand all have these options. ASAN_OPTIONS may add
// to them or overrule them.
//
// intercept_tls_get_addr=0: the sanitizer takes any thread-local block that starts 16 bytes past
// a page for one that an old C library made, and reads its size from the 16 bytes before it. The
// software renderer's compiler has a 48-byte block of its own that comes to lie there in some
// lengths of the build folder's path and of TMPDIR; the leak check at exit then reads memory that
// is not there, and crashes after the test has passed. With the option off, the leak check still
// reports what leaks.

extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
