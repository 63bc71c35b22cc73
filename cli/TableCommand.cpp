// sextaro-cli table: HO-214 pages, one or a volume, as text, data or PDF.
#include <memory>
#include <stdexcept>
#include <string>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/PictureModule.h"
#include "cli/Records.h"
#include "cli/Run.h"
#include "cli/TablePages.h"
#include "cli/TableVolume.h"
#include "render/PictureKinds.h"

namespace sextaro::cli {

using angles::AngleKind;
using angles::AngleTextError;

namespace {

// The widest line of a page: the column titles.
constexpr int kPageColumns = 72;

struct TableOptions {
  AngleRange Lat;
  AngleRange Dec;
  NameChoice Names = NameChoice::AsGiven;
  render::Paper Paper = render::kA4;
  OutputFormat Format = OutputFormat::Text;
  std::string Output;
};

const OptionWords<NameChoice> kNameWords = {
    {"same", NameChoice::Same}, {"contrary", NameChoice::Contrary}, {"both", NameChoice::Both}};

// Text: the pages one after another, a form feed before each but the first.
// Each page goes out as it is made, through one buffer.
void WriteText(std::ostream& out, const TableOptions& opt) {
  std::string text;
  bool first = true;
  PageMaker maker;
  ForEachPage(opt.Lat, opt.Dec, opt.Names, [&](const PageSetup& setup) {
    text.clear();
    if (!first) text += '\f';
    first = false;
    maker.AppendText(setup, text);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  });
}

// CSV: one line per row with its page's fields. JSON: an array of pages,
// each with its rows.
void WriteData(std::ostream& out, const TableOptions& opt) {
  RecordStream records(out, opt.Format, RecordStream::Shape::Many, RowColumns());
  PageMaker maker;
  ForEachPage(opt.Lat, opt.Dec, opt.Names, [&](const PageSetup& setup) {
    const PageText page = maker.Typeset(setup, true);
    Record fields = PageRecord(setup);
    if (opt.Format == OutputFormat::Json) {
      fields["rows"] = page.Data;
      records.Write(fields);
      return;
    }
    for (const Record& row : page.Data) {
      Record line = fields;
      for (const auto& [key, value] : row.items()) line[key] = value;
      records.Write(line);
    }
  });
  records.Finish();
}

// PDF of one page: the table page on its own sheets, under a running head
// naming it.
void WritePagePdf(std::ostream& out, const TableOptions& opt) {
  const render::Paper& paper = opt.Paper;
  const std::unique_ptr<render::TextPagePrinter> setter =
      Pictures().TextPages(out, paper, kPageColumns);
  PageMaker maker;
  ForEachPage(opt.Lat, opt.Dec, opt.Names, [&](const PageSetup& setup) {
    const PageText page = maker.Typeset(setup, false);
    // The header's first line up to its bar names the page.
    std::string head = page.Header[0].substr(0, page.Header[0].find('|'));
    head.erase(head.find_last_not_of(' ') + 1);
    setter->BeginSection("HO-214  " + head.substr(head.find_first_not_of(' ')), page.Header);
    for (const std::string& line : page.Rows) setter->Line(line);
  });
  setter->Finish();
}

void Run(const TableOptions& opt) {
  try {
    WriteOutput(opt.Output, [&](std::ostream& out) {
      switch (opt.Format) {
        case OutputFormat::Pdf:
          // Ranges make a volume, set as the printed tables are.
          if (opt.Lat.To || opt.Dec.To) {
            WriteVolume(out, opt.Lat, opt.Dec, opt.Names, opt.Paper);
          } else {
            WritePagePdf(out, opt);
          }
          break;
        case OutputFormat::Text:
          WriteText(out, opt);
          break;
        default:
          WriteData(out, opt);
          break;
      }
    });
  } catch (const std::invalid_argument& e) {
    // A range that gives no page is the user's to mend.
    const std::string what = e.what();
    const std::size_t colon = what.find(": ");
    throw UsageError(what.substr(0, colon), what.substr(colon + 2));
  }
}

CLI::Option* AddRangeOption(CLI::App& cmd, const std::string& name, AngleRange& range,
                            AngleKind kind, const std::string& help) {
  return cmd
      .add_option_function<std::string>(
          name,
          [&range, kind, name](const std::string& text) {
            try {
              range = ParseAngleRange(text, kind);
            } catch (const AngleTextError& e) {
              throw CLI::ValidationError(name, e.what());
            }
          },
          help)
      ->type_name("ANGLE|FROM..TO")
      ->required();
}

}  // namespace

void AddTableCommand(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand("table", "HO-214 table pages, one or a volume");
  cmd->footer(
      "Examples:\n"
      "  sextaro-cli table --lat 31N --dec 15.5N\n"
      "  sextaro-cli table --lat 30N..39N --dec 0..29.5 --format pdf -o volume.pdf\n"
      "Latitudes are rounded to whole degrees and declinations to the table, as\n"
      "menu 1 rounds them; a range gives every such value in it. A PDF of ranges is\n"
      "a volume set as the printed tables, each declination once, side by side.");
  auto opt = std::make_shared<TableOptions>();
  AddRangeOption(*cmd, "--lat", opt->Lat, AngleKind::Latitude, "Latitude, or a range of them");
  AddRangeOption(*cmd, "--dec", opt->Dec, AngleKind::Declination,
                 "Declination, or a range of them");
  AddWordOption(*cmd, "--names", opt->Names, kNameWords,
                "Pages of same or contrary names (default: as the names given; both for a range)");
  AddPaperOption(*cmd, opt->Paper);
  AddOutputOptions(*cmd, opt->Format, opt->Output,
                   {OutputFormat::Text, OutputFormat::Csv, OutputFormat::Json, OutputFormat::Pdf});
  cmd->callback([opt] { Run(*opt); });
}

}  // namespace sextaro::cli
