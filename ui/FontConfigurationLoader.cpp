#include "FontConfigurationLoader.h"

#ifdef QUILLMERE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

FontConfigurationLoader::FontConfigurationLoader()
{
#ifdef QUILLMERE_HAVE_FONTCONFIG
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
