#include "plan/SearchPlaces.h"

#include <utility>

namespace sextaro::plan {

namespace {

constexpr double kDay = 86400;
// One fit for the whole span: a day longer than the span, so that no
// instant searched lies at the fit's end, where its next span would start.
constexpr double kSpareDays = 1;
constexpr int kNodes = 12;

}  // namespace

SearchPlaces::SearchPlaces(const almanac::Instant& start, double lengthS,
                           std::vector<almanac::Body> bodies)
    : fit_(start, std::move(bodies), lengthS / kDay + kSpareDays, kNodes) {}

almanac::Place SearchPlaces::At(std::size_t index, double seconds) {
  return fit_.PlaceAt(index, seconds / kDay);
}

}  // namespace sextaro::plan
