// Names that break the rules in .clang-tidy, one of each kind the check
// must find; the test reads the findings back by name.
class Page {
 public:
  int Rows() const { return startRow + row_count; }

 private:
  int startRow = 1;  // a private member without its underscore
  int row_count = 0;
};

struct Sight {
  double hs_deg = 0;  // a public field in snake_case
};

constexpr int StepCount = 2;  // a constant without its k

int Total(const Page& page, const Sight& sight) {
  return page.Rows() + StepCount + int(sight.hs_deg);
}
