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

}  // namespace indexer_testing
