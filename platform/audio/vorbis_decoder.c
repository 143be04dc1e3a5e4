/* The Ogg Vorbis decoder's implementation, compiled once for the game (desktop and browser alike). */
#include <stb/stb_vorbis.h>
