// Linked into every program of the sanitizer build only.
//
// The graphics driver, SDL's helpers and the libraries they pull in keep memory in their own globals and hand it
// back only on unload, if at all. Once a library is unloaded, the leak checker sees that memory without an owner and
// without a readable stack. Keeping every library loaded until the process ends leaves such memory reachable, so the
// checker reports only what the game itself loses.
extern "C" int dlclose(void*) { return 0; }
