// Precompiled for the tests, after Common.h.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
