#include "FontConfigurationLoader.h"

#ifdef QUILLMERE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <system_error>

FontConfigurationLoader::FontConfigurationLoader()
{
#ifdef QUILLMERE_HAVE_FONTCONFIG
#ifdef __GLIBC__
    // One heap for the whole program, this thread's included: a heap of
    // the reader's own would keep the pages its parser freed, for nothing.
    // No thread of the program allocates enough to make one heap a queue.
    mallopt(M_ARENA_MAX, 1);
#endif
    try {
        // Qt finds it read and goes straight on to the fonts.
        reader = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread: Qt reads the configuration itself when it needs it.
    }
#endif
}

FontConfigurationLoader::~FontConfigurationLoader()
{
    Wait();
}

void FontConfigurationLoader::Wait()
{
    if (reader.joinable())
        reader.join();
}
