#pragma once

#include "engine/data/Describe.h"

#include <string>
#include <vector>

namespace dressup {

// An entry of the content update document, as a tool would edit it.
struct FeatureItemEdit {
    std::string url;
    std::string date;
    int version = 0;
};
BOOST_DESCRIBE_STRUCT(FeatureItemEdit, (), (url, date, version))

struct FeatureItemEditList {
    std::vector<FeatureItemEdit> updates;
};
BOOST_DESCRIBE_STRUCT(FeatureItemEditList, (), (updates))

}  // namespace dressup
