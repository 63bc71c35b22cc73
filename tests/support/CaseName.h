// The test name generator of a parameterised suite whose cases carry a `name`.
#pragma once

#include <string>

namespace sextaro::testing {

struct CaseName {
  template <class ParamInfo>
  std::string operator()(const ParamInfo& paramInfo) const {
    return std::string(paramInfo.param.name);
  }
};

}  // namespace sextaro::testing
