// Two presentations of the classification held in memory, with fixed Polish texts: the
// tab-separated print listing and the structure statistics on the error page.
#pragma once

#include <string>

namespace plat {
class IDialogs;
}

namespace classification {

class IndexWindow;

inline constexpr const char* PrintListingFileName = "Qvr2009_do_druku.tab";

// A description as the listing prints it: hidden parts and brackets gone, blank runs single,
// capitals after ";" and at the start, a closing full stop.
std::string CleanDescription(std::string d);

// Writes folder + "Qvr2009_do_druku.tab" (the current folder when folder is empty) and
// confirms in a message box. Input/output errors propagate as plat::IOError.
void WritePrintListing(plat::IDialogs& dialogs, const std::string& folder = std::string());

// Appends the outline of levels 1 to 3 and the table of categories per level to Memo1 and
// shows the tab of the error page.
void ShowStructureStatistics(IndexWindow& window);

}  // namespace classification
