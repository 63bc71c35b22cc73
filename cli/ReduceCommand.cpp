// sextaro-cli reduce: one sight, or a CSV file of sights, reduced by the
// table method as menus 2, 3 and 4 reduce it.
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/CsvLine.h"
#include "cli/CsvRow.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/Records.h"
#include "cli/Run.h"
#include "cli/SightResult.h"

namespace sextaro::cli {
namespace {

const std::vector<std::string> kMethods = {"d", "dt", "dtl"};
const std::vector<std::string> kSwitch = {"on", "off"};

sextaro::Method MethodFromName(const std::string& name) {
  if (name == "dt") return sextaro::Method::DT;
  if (name == "dtl") return sextaro::Method::DTL;
  return sextaro::Method::D;
}

struct ReduceOptions {
  SightAngles Sight;
  std::string Method;
  std::string ZCorrection = "on";
  std::string Csv;
  OutputOptions Output;
};

// One result in the chosen form; `line` is the CSV line of a batch, 0 for a
// single sight.
void WriteResult(std::ostream& out, RecordStream* records, const ReducedSight& reduced, int line) {
  if (!records) {
    if (line) out << (line > 1 ? "\n" : "") << "Line " << line << "\n\n";
    for (const std::string& row : ResultLines(reduced)) out << row << '\n';
    return;
  }
  Record record;
  if (line) record["line"] = line;
  const Record result = ResultRecord(reduced);
  for (const auto& [key, value] : result.items()) record[key] = value;
  records->Write(record);
}

// The fields of a sights file, by the header's names.
class SightColumns {
 public:
  SightColumns(const std::string& file, const std::string& header, const ReduceOptions& opt)
      : file_(file) {
    const std::vector<std::string> names = SplitCsvLine(header);
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (!kFields.count(names[i])) {
        throw UsageError("--csv", file + ":1: unknown field \"" + names[i] + "\"");
      }
      index_[names[i]] = i;
    }
    count_ = names.size();
    for (const char* needed : {"lat", "lon", "dec", "gha", "ho"}) {
      if (!index_.count(needed)) {
        throw UsageError("--csv", file + ":1: the header has no field \"" + needed + "\"");
      }
    }
    if (!index_.count("method") && opt.Method.empty()) {
      throw UsageError("--csv", file + ":1: no field \"method\" and no --method");
    }
  }

  // Throws std::invalid_argument naming the field and what is wrong.
  ReducedSight Reduce(const std::string& line, const ReduceOptions& opt) const {
    const std::vector<std::string> fields = SplitCsvLine(line);
    if (fields.size() != count_) {
      throw std::invalid_argument(std::to_string(count_) + " fields wanted, " +
                                  std::to_string(fields.size()) + " found");
    }
    SightAngles sight;
    Read(fields, "lat", AngleKind::Latitude, sight.Lat);
    Read(fields, "lon", AngleKind::Longitude, sight.Lon);
    Read(fields, "dec", AngleKind::Declination, sight.Dec);
    Read(fields, "gha", AngleKind::HourAngle, sight.Gha);
    Read(fields, "ho", AngleKind::Altitude, sight.Ho);
    const std::string method = Word(fields, "method", opt.Method, kMethods);
    const std::string z = Word(fields, "z_correction", opt.ZCorrection, kSwitch);
    return ReduceSightOf(sight, MethodFromName(method), z == "on");
  }

 private:
  inline static const std::map<std::string, int> kFields = {
      {"lat", 0}, {"lon", 0},    {"dec", 0},         {"gha", 0},
      {"ho", 0},  {"method", 0}, {"z_correction", 0}};

  void Read(const std::vector<std::string>& fields, const std::string& name, AngleKind kind,
            AngleParts& angle) const {
    try {
      angle = ParseAngleParts(fields[index_.at(name)], kind);
    } catch (const AngleTextError& e) {
      throw std::invalid_argument(name + ": " + e.what());
    }
  }

  // A word field, or the option's value when the file has no such field or
  // leaves it empty.
  std::string Word(const std::vector<std::string>& fields, const std::string& name,
                   const std::string& fallback, const std::vector<std::string>& choices) const {
    auto at = index_.find(name);
    std::string word = at == index_.end() ? "" : fields[at->second];
    if (word.empty()) word = fallback;
    for (const std::string& c : choices) {
      if (c == word) return word;
    }
    throw std::invalid_argument(name + ": " + NotAChoice(choices, word));
  }

  std::string file_;
  std::map<std::string, std::size_t> index_;
  std::size_t count_ = 0;
};

void RunBatch(const ReduceOptions& opt) {
  std::ifstream in(opt.Csv);
  if (!in) throw UsageError("--csv", "cannot read " + opt.Csv);
  std::string header;
  std::getline(in, header);
  const SightColumns columns(opt.Csv, header, opt);

  int rows = 0;
  int failed = 0;
  WriteOutput(opt.Output.Path, [&](std::ostream& out) {
    std::unique_ptr<RecordStream> records;
    if (opt.Output.Format != OutputFormat::Text) {
      std::vector<std::string> names = {"line"};
      names.insert(names.end(), ResultColumns().begin(), ResultColumns().end());
      records =
          std::make_unique<RecordStream>(out, opt.Output.Format, RecordStream::Shape::Many, names);
    }
    std::string line;
    for (int number = 2; std::getline(in, line); ++number) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      ++rows;
      try {
        WriteResult(out, records.get(), columns.Reduce(line, opt), number);
      } catch (const std::exception& e) {
        ++failed;
        std::cerr << "sextaro-cli: " << opt.Csv << ':' << number << ": " << e.what() << '\n';
      }
    }
    if (records) records->Finish();
  });
  if (failed) {
    throw PartlyFailed(std::to_string(failed) + " of " + std::to_string(rows) +
                       " sights could not be reduced");
  }
}

void RunOne(const ReduceOptions& opt) {
  const ReducedSight reduced =
      ReduceSightOf(opt.Sight, MethodFromName(opt.Method), opt.ZCorrection == "on");
  WriteOutput(opt.Output.Path, [&](std::ostream& out) {
    if (opt.Output.Format == OutputFormat::Text) {
      WriteResult(out, nullptr, reduced, 0);
    } else {
      RecordStream records(out, opt.Output.Format, RecordStream::Shape::One, ResultColumns());
      WriteResult(out, &records, reduced, 0);
      records.Finish();
    }
  });
}

}  // namespace

ReducedSight ReduceCsvRow(const std::string& header, const std::string& row,
                          const std::string& method) {
  ReduceOptions opt;
  opt.Method = method;
  return SightColumns("", header, opt).Reduce(row, opt);
}

void AddReduceCommand(CLI::App& app) {
  CLI::App* cmd =
      AddCommand(app, "reduce", "Reduce a sight by the HO-214 table method",
                 {"sextaro-cli reduce --method dt --lat \"39 12 S\" --lon \"43 45 W\" \\\n"
                  "      --dec \"14 55.3 S\" --gha \"131 01.1\" --ho \"11 36.7\"",
                  "sextaro-cli reduce --csv sights.csv --format json -o results.json"},
                 "A sights file has a header naming lat, lon, dec, gha, ho and, if wanted, "
                 "method and z_correction.");
  auto opt = std::make_shared<ReduceOptions>();
  AddChoiceOption(*cmd, "--method", opt->Method, kMethods,
                  "d: declination correction (menu 2); dt: also hour angle (menu 3); "
                  "dtl: also latitude (menu 4)");
  auto* lat = AddAngleOption(*cmd, "--lat", opt->Sight.Lat, AngleKind::Latitude, "DR latitude");
  auto* lon = AddAngleOption(*cmd, "--lon", opt->Sight.Lon, AngleKind::Longitude, "DR longitude");
  auto* dec = AddAngleOption(*cmd, "--dec", opt->Sight.Dec, AngleKind::Declination, "Declination");
  auto* gha = AddAngleOption(*cmd, "--gha", opt->Sight.Gha, AngleKind::HourAngle,
                             "Greenwich hour angle (or the LHA, with --lon 0)");
  auto* ho = AddAngleOption(*cmd, "--ho", opt->Sight.Ho, AngleKind::Altitude, "Observed altitude");
  AddChoiceOption(*cmd, "--z-correction", opt->ZCorrection, kSwitch,
                  "Correct Z for the Dec increment (default on)");
  cmd->add_option("--csv", opt->Csv, "Reduce every sight of a CSV file")->type_name("FILE");
  AddOutputOptions(*cmd, opt->Output, {OutputFormat::Text, OutputFormat::Csv, OutputFormat::Json});
  cmd->callback([opt, lat, lon, dec, gha, ho] {
    for (CLI::Option* angle : {lat, lon, dec, gha, ho}) {
      if (!opt->Csv.empty() && angle->count() > 0) {
        throw UsageError(angle->get_name(), "the sights come from --csv " + opt->Csv);
      }
      if (opt->Csv.empty() && angle->count() == 0) {
        throw UsageError(angle->get_name(), "needed (or --csv FILE)");
      }
    }
    if (!opt->Csv.empty()) return RunBatch(*opt);
    if (opt->Method.empty()) throw UsageError("--method", "needed: d, dt or dtl");
    RunOne(*opt);
  });
}

}  // namespace sextaro::cli
