// Linked into every program of the sanitizer build only.
//
// The leak checker follows the thread-local storage that loaded libraries make on demand by catching
// `__tls_get_addr`. With Debian 12's C library it can then read a block's bounds wrongly, and its tracer crashes while
// it holds the threads, which fails a test that leaks nothing. Without the catch it still scans every thread's own
// stack and static thread-local storage.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
