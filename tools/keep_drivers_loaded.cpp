// Part of the sanitized build only. The GL driver is unloaded when the view closes, and the tables that it had made for
// itself then look like leaks that nobody can name. So here nothing is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
