// Preloaded into the program and its window test on the Wayland compositor, under the
// sanitizers only (tests/wayland.sh): no library is unloaded before the process ends.
//
// Mesa's EGL unloads its gallium driver (swrast_dri.so) while the program runs, once Qt's
// Wayland plugin has asked it what it can do. The driver's one-time look at the processor
// (under pthread_once) keeps a 128-byte block in a static of its own; once the driver is
// unmapped, LeakSanitizer neither sees that static nor can name the frames that allocated
// the block. Whether the rule for Mesa's EGL (tests/lsan.supp) then catches it is chance:
// only where the main thread, through libEGL_mesa.so, was first to ask. With the driver
// kept, the block is reachable again, and every stack in any library stays named, so a
// leak of the program's own is reported as before.
extern "C" int dlclose(void*) noexcept { return 0; }
