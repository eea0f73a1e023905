// The runtime options every program of the sanitizer build (PLAKO_SANITIZE) starts with; the
// ASAN_OPTIONS of the environment come on top of them.
//
// intercept_tls_get_addr=0: the runtime's record of the thread-local blocks of libraries loaded at
// run time is wrong under this glibc. libjpeg (loaded by Qt's JPEG plugin) has an 8-byte
// thread-local block, which glibc allocates with malloc in each thread that first runs libjpeg.
// When that block starts 16 bytes into a page (one place in 128 for its size), the runtime of
// GCC 12 takes it for a block of an older glibc that carried a 16-byte header of its start and
// size, and reads the allocator's own chunk header as such: the leak check at exit then scans a
// range like 0x27e-0x800001380 and its tracer dies ("Tracer caught signal 11 ... LeakSanitizer
// has encountered a fatal error"), whether the program leaked or not. Without that record the leak
// check still reaches these blocks: they are heap blocks held by the thread's own data.
extern "C" __attribute__((visibility("default"), used)) const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
