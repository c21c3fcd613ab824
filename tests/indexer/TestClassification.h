// Classification files for the index builder's tests.
#pragma once

#include <map>
#include <string>

namespace indexer_testing {

// Descriptions of a few categories for the editing tests: the groups 0110 (0111, 0112) and
// 0170 (0171, 0172), and 0180.
const std::map<std::string, std::string>& EditingDescriptions();

// The bytes of the engine tests' clean classification, with these descriptions in place of
// those of the codes given.
std::string TestClassification(
    const std::map<std::string, std::string>& descriptions = EditingDescriptions());

// The file with the name line of one category replaced by one that holds this name.
std::string WithName(std::string file, const std::string& code, const std::string& name);

// Names joined by slashes, as a category name often is: a word longer than a line of the
// written form (Windows-1250).
extern const std::string SlashedName;

}  // namespace indexer_testing
