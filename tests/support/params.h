#pragma once
// Names the rows of a TEST_P table after their `name` member, so that each row reads
// as a sentence in the test list.
#include <gtest/gtest.h>
#include <string>

template <typename C>
std::string caseName(const ::testing::TestParamInfo<C>& info)
{
    return std::string(info.param.name);
}
