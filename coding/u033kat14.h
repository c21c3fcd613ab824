// Mapping of an assigned category code to its 14-group code.
#pragma once

#include <string>

namespace coding {

// "01" to "14"; GroupNotApplicable for the not-applicable code; GroupMissing for the
// missing-data code and any code no rule maps; two blanks for an empty or blank code.
std::string CodeToGroup14(const std::string& code);

}  // namespace coding
