// Where the files shipped with the program (style sheets, script, title-page
// templates, logos, pictures) are looked up.
#pragma once

#include <string>

namespace kob {

// The folder of the shipped files, with its final slash: "../exe/" when that
// folder exists beside the working folder (the layout of an installation run
// from its own folder), else the folder of the program's own executable, so
// that an installed program finds its files however it is started. "../exe/"
// when neither can be told.
std::string shipped_folder();

}  // namespace kob
