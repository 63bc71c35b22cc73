// sextaro-cli reduce: one sight, or a CSV file of sights, reduced by the
// table method as menus 2, 3 and 4 reduce it.
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/CsvLine.h"
#include "cli/CsvRow.h"
#include "cli/InputFile.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/Records.h"
#include "cli/Run.h"
#include "cli/SightResult.h"

namespace sextaro::cli {

using angles::AngleKind;
using angles::AngleParts;
using angles::AngleTextError;
using angles::ParseAngleParts;

namespace {

const OptionWords<sextaro::Method> kMethods = {
    {"d", sextaro::Method::D}, {"dt", sextaro::Method::DT}, {"dtl", sextaro::Method::DTL}};
const OptionWords<bool> kSwitch = {{"on", true}, {"off", false}};

// What the command line gave, for both ways of running. An empty Csv means a single sight, taken
// from Sight; otherwise Sight is unused, and Method and ZCorrection serve rows that do not give
// their own.
struct ReduceOptions {
  SightAngles Sight;
  std::optional<sextaro::Method> Method;
  bool ZCorrection = true;
  std::string Csv;
  OutputOptions Output;
};

// One result in the chosen form; `line` is the CSV line of a batch, 0 for a
// single sight.
void WriteResult(std::ostream& out, RecordStream* records, const ReducedSight& reduced, int line) {
  // A null records means text output; the caller picks the form by what it passes.
  if (!records) {
    if (line) out << (line > 1 ? "\n" : "") << "Line " << line << "\n\n";
    for (const std::string& row : ResultLines(reduced)) out << row << '\n';
    return;
  }
  // Record keeps its keys in the order they were added, so "line" comes first in JSON as it does
  // in the CSV header.
  Record record;
  if (line) record["line"] = line;
  const Record result = ResultRecord(reduced);
  for (const auto& [key, value] : result.items()) record[key] = value;
  records->Write(record);
}

// The fields of a sights file, by the header's names: named in any case,
// in any order, among other fields that are not read (named once in a
// warning).
class SightColumns {
 public:
  // Maps each known field to its position and settles everything that concerns the header alone,
  // so that Reduce can look fields up without further checks. A fault here throws before a row is
  // read.
  SightColumns(const std::string& file, const std::vector<std::string>& header,
               const ReduceOptions& opt)
      : count_(header.size()) {
    std::vector<std::string> ignored;
    for (std::size_t i = 0; i < header.size(); ++i) {
      const std::string name = LowerCase(header[i]);
      if (!kFields.count(name)) {
        // A blank third heading is reported as "column 3 without a name". Other unknown names keep
        // the header's spelling, and may repeat, as they never reach index_.
        ignored.push_back(name.empty() ? "column " + std::to_string(i + 1) + " without a name"
                                       : "\"" + header[i] + "\"");
        continue;
      }
      if (index_.count(name)) {
        throw UsageError("--csv", file + ":1: the field \"" + name + "\" is named twice");
      }
      index_[name] = i;
    }
    for (const char* needed : {"lat", "lon", "dec", "gha", "ho"}) {
      if (!index_.count(needed)) {
        throw UsageError("--csv", file + ":1: the header has no field \"" + needed + "\"");
      }
    }
    // A method must come from somewhere. When the column exists but --method is not given, this
    // passes, and a row with an empty method cell is refused later by Word.
    if (!index_.count("method") && !opt.Method) {
      throw UsageError("--csv", file + ":1: no field \"method\" and no --method");
    }
    if (ignored.size() == 1) PrintWarning(file + ":1: the field " + ignored[0] + " is not read");
    if (ignored.size() > 1) {
      PrintWarning(file + ":1: the fields " + JoinedWithAnd(ignored) + " are not read");
    }
  }

  // Throws UsageError naming the field and what is wrong.
  ReducedSight Reduce(const std::vector<std::string>& fields, const ReduceOptions& opt) const {
    // The row must be exactly as long as the header. This also keeps every position in index_
    // within the row, which Read and Word rely on when they index it.
    if (fields.size() != count_) {
      throw UsageError(std::to_string(count_) + " fields wanted, " + std::to_string(fields.size()) +
                       " found");
    }
    SightAngles sight;
    Read(fields, "lat", AngleKind::Latitude, sight.Lat);
    Read(fields, "lon", AngleKind::Longitude, sight.Lon);
    Read(fields, "dec", AngleKind::Declination, sight.Dec);
    Read(fields, "gha", AngleKind::HourAngle, sight.Gha);
    Read(fields, "ho", AngleKind::Altitude, sight.Ho);
    const sextaro::Method method = Word(fields, "method", opt.Method, kMethods);
    // The option always holds a value, so a missing column or an empty cell falls back to it and
    // is never an error.
    const bool z = Word(fields, "z_correction", std::optional<bool>(opt.ZCorrection), kSwitch);
    // A refused sight becomes a UsageError, the one type RunBatch catches for a row. Any other
    // exception passes through and ends the batch.
    try {
      return ReduceSightOf(sight, method, z);
    } catch (const SightRefused& e) {
      if (e.Entry.empty()) throw UsageError(e.Problem);
      throw UsageError(e.Entry, e.Problem);
    }
  }

 private:
  // The names are in lower case because the header is lowered before it is looked up. A name added
  // here is accepted in a header, but has no effect until Reduce reads it.
  inline static const std::set<std::string> kFields = {"lat", "lon",    "dec",         "gha",
                                                       "ho",  "method", "z_correction"};

  static std::string LowerCase(std::string text) {
    // The cast matters: tolower is undefined for a negative char, which a byte of a UTF-8 name can
    // be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }

  // Three items give "a, b and c", two give "a and b".
  static std::string JoinedWithAnd(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
      text += items[i];
    }
    return text;
  }

  // For the five angles only: at() finds them because the constructor refused a header without
  // them. A bad angle is reported under its field's name, as "lat: ...".
  void Read(const std::vector<std::string>& fields, const std::string& name, AngleKind kind,
            AngleParts& angle) const {
    try {
      angle = ParseAngleParts(fields[index_.at(name)], kind);
    } catch (const AngleTextError& e) {
      throw UsageError(name, e.what());
    }
  }

  // A word field, or the option's value when the file has no such field or
  // leaves it empty.
  template <typename Value>
  Value Word(const std::vector<std::string>& fields, const std::string& name,
             const std::optional<Value>& fallback, const OptionWords<Value>& words) const {
    auto at = index_.find(name);
    const std::string word = at == index_.end() ? "" : fields[at->second];
    // An empty word with no fallback goes on to the lookup below, and is refused there unless the
    // table knows it.
    if (word.empty() && fallback) return *fallback;
    if (const std::optional<Value> value = words.Find(word)) return *value;
    throw UsageError(name, NotAChoice(words.Words(), word));
  }

  std::map<std::string, std::size_t> index_;
  std::size_t count_ = 0;
};

// Also true for a row of no fields at all. It runs before the count of fields is checked, so a
// blank row of any length is passed over and not refused.
bool AllEmpty(const std::vector<std::string>& fields) {
  for (const std::string& field : fields) {
    if (!field.empty()) return false;
  }
  return true;
}

// Reduces a file row by row. The input is read and its header checked before WriteOutput is
// called, so a bad header stops the run before any output is begun. A bad row is reported and
// counted, and the rows after it still run.
void RunBatch(const ReduceOptions& opt) {
  const InputText csv = ReadInput(opt.Csv);
  std::istringstream in(csv.Text);
  CsvReader reader(in);
  std::vector<std::string> header;
  reader.Next(header);
  const SightColumns columns(csv.Name, header, opt);

  // Filled in by the function passed to WriteOutput and read after it returns. Blank rows are in
  // neither count.
  int rows = 0;
  int failed = 0;
  WriteOutput(opt.Output.Path, [&](std::ostream& out) {
    // Stays null for text, which tells WriteResult to write lines instead of records.
    std::unique_ptr<RecordStream> records;
    if (opt.Output.Format != OutputFormat::Text) {
      std::vector<std::string> names = {"line"};
      names.insert(names.end(), ResultColumns().begin(), ResultColumns().end());
      records =
          std::make_unique<RecordStream>(out, opt.Output.Format, RecordStream::Shape::Many, names);
    }
    std::vector<std::string> fields;
    while (reader.Next(fields)) {
      // A row left empty (a spreadsheet writes it as ",,,,").
      if (AllEmpty(fields)) continue;
      ++rows;
      try {
        if (reader.Unclosed()) throw UsageError("a quoted field is not closed");
        // Reduce runs as an argument, before WriteResult starts, so a row that fails leaves
        // nothing in the output, not even its "Line" heading.
        WriteResult(out, records.get(), columns.Reduce(fields, opt), reader.Line());
      } catch (const UsageError& e) {
        ++failed;
        PrintMessage(csv.Name + ':' + std::to_string(reader.Line()) + ": " + e.what());
      }
    }
    if (records) records->Finish();
  });
  // Thrown only after WriteOutput has returned, so the rows that worked are already written when
  // the run ends with its failure status. Thrown inside, it would cut the writing short.
  if (failed) {
    throw PartlyFailed(std::to_string(failed) + " of " + std::to_string(rows) +
                       " sights could not be reduced");
  }
}

// Method must be set: the command's callback checks it before it calls RunOne. A refusal names the
// option at fault, so the entry "ho" is shown as "--ho".
ReducedSight ReduceOne(const ReduceOptions& opt) {
  try {
    return ReduceSightOf(opt.Sight, *opt.Method, opt.ZCorrection);
  } catch (const SightRefused& e) {
    throw UsageError(e.Entry.empty() ? "reduce" : "--" + e.Entry, e.Problem);
  }
}

// The sight is reduced before WriteOutput is called, so a refused one never touches the output.
void RunOne(const ReduceOptions& opt) {
  const ReducedSight reduced = ReduceOne(opt);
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

// Takes one row through the same path as a batch, with no file name for the messages. The method
// is only a fallback: a method cell in the row wins over it. The Z correction is on unless the row
// turns it off.
ReducedSight ReduceCsvRow(const std::string& header, const std::string& row,
                          sextaro::Method method) {
  ReduceOptions opt;
  opt.Method = method;
  return SightColumns("", SplitCsvLine(header), opt).Reduce(SplitCsvLine(row), opt);
}

void AddReduceCommand(CLI::App& app) {
  CLI::App* cmd =
      AddCommand(app, "reduce", "Reduce a sight by the HO-214 table method",
                 {"sextaro-cli reduce --method dt --lat \"39 12 S\" --lon \"43 45 W\" \\\n"
                  "      --dec \"14 55.3 S\" --gha \"131 01.1\" --ho \"11 36.7\"",
                  "sextaro-cli reduce --csv sights.csv --format json -o results.json"},
                 "A sights file has a header naming lat, lon, dec, gha, ho and, if wanted, "
                 "method and z_correction (in any case); other fields are not read.");
  // The options are written into this object when the command line is parsed, after this function
  // has returned. The callback's copy of the pointer keeps it alive until then.
  auto opt = std::make_shared<ReduceOptions>();
  AddWordOption(*cmd, "--method", opt->Method, kMethods,
                "d: declination correction (menu 2); dt: also hour angle (menu 3); "
                "dtl: also latitude (menu 4)");
  auto* lat = AddAngleOption(*cmd, "--lat", opt->Sight.Lat, AngleKind::Latitude, "DR latitude");
  auto* lon = AddAngleOption(*cmd, "--lon", opt->Sight.Lon, AngleKind::Longitude, "DR longitude");
  auto* dec = AddAngleOption(*cmd, "--dec", opt->Sight.Dec, AngleKind::Declination, "Declination");
  auto* gha = AddAngleOption(*cmd, "--gha", opt->Sight.Gha, AngleKind::HourAngle,
                             "Greenwich hour angle (or the LHA, with --lon 0)");
  auto* ho = AddAngleOption(*cmd, "--ho", opt->Sight.Ho, AngleKind::Altitude, "Observed altitude");
  AddWordOption(*cmd, "--z-correction", opt->ZCorrection, kSwitch,
                "Correct Z for the Dec increment (default on)");
  AddInputOption(*cmd, "--csv", opt->Csv,
                 "Reduce every sight of a CSV file (- for standard input)");
  AddOutputOptions(*cmd, opt->Output, {OutputFormat::Text, OutputFormat::Csv, OutputFormat::Json});
  cmd->callback([opt, lat, lon, dec, gha, ho] {
    for (CLI::Option* angle : {lat, lon, dec, gha, ho}) {
      // The count tells whether an angle was given at all, which its value could not. With --csv
      // none of the five may be given, without it all must be.
      if (!opt->Csv.empty() && angle->count() > 0) {
        throw UsageError(angle->get_name(), "the sights come from --csv " + opt->Csv);
      }
      if (opt->Csv.empty() && angle->count() == 0) {
        throw UsageError(angle->get_name(), "needed (or --csv FILE)");
      }
    }
    if (!opt->Csv.empty()) return RunBatch(*opt);
    // Needed only here: a batch may take its methods from the file, and SightColumns checks that
    // case.
    if (!opt->Method) throw UsageError("--method", "needed: d, dt or dtl");
    RunOne(*opt);
  });
}

}  // namespace sextaro::cli
