// orrindel-content: the content build's tool. Each job is a subcommand.
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "apps/content/contact_sheet.h"
#include "apps/content/pack_command.h"
#include "apps/content/rig_sheet.h"
#include "apps/content/synth_command.h"
#include "base/text.h"
#include "client/client_components.h"

using namespace Orrindel::ContentTool;

// CLI11 fills the locals below while parsing, because each option is bound to one by reference.
// The if chain after the parse then picks the job by testing which subcommand was given. The
// result is 0 on success and 1 when a job throws.
int main(int argc, char** argv) {
  CLI::App app{"Builds and inspects the game's content"};
  // Exactly one subcommand must be given. A run without one ends as a parse error, so the if chain
  // below needs no final else.
  app.require_subcommand(1);

  std::string recipes, soundOutput;
  auto* synth = app.add_subcommand("synth", "Synthesise the sound recipes of a folder into WAV files");
  synth->add_option("recipes", recipes, "Folder of sound recipes")->required()->check(CLI::ExistingDirectory);
  synth->add_option("output", soundOutput, "Folder for the WAV files (in the build folder)")->required();

  // The cell size stays text here because it may hold one number or two; it is split after
  // parsing. `font` serves both contact-sheet and rig-sheet, which works because only one
  // subcommand runs, and its default holds for both.
  std::string pictures, sheetFile, cell = "160", font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  ContactSheetOptions sheet;
  auto* contact = app.add_subcommand("contact-sheet", "Render a folder of SVG pictures into one labelled PNG");
  contact->add_option("folder", pictures, "Folder of SVG pictures")->required()->check(CLI::ExistingDirectory);
  contact->add_option("png", sheetFile, "The PNG to write (in the build folder)")->required();
  contact->add_option("--cell", cell, "Cell size in pixels, WIDTH or WIDTHxHEIGHT");
  // The value goes straight into the options struct, so the struct's own default stands when the
  // option is absent.
  contact->add_option("--columns", sheet.Columns, "Cells a row")->check(CLI::PositiveNumber);
  contact->add_flag("--recursive", sheet.Recursive, "Include sub-folders");
  contact->add_option("--font", font, "Font for the labels; empty for none");

  std::string rigFile, rigSheetFile;
  RigSheetOptions rigSheet;
  auto* rigCommand = app.add_subcommand("rig-sheet", "Pose a rig in its clips and render the frames into one PNG");
  rigCommand->add_option("rig", rigFile, "The rig file")->required()->check(CLI::ExistingFile);
  rigCommand->add_option("png", rigSheetFile, "The PNG to write (in the build folder)")->required();
  rigCommand->add_option("--skin", rigSheet.Skins, "A skin to wear; repeat to compose them in order");
  rigCommand->add_option("--clip", rigSheet.Clips, "A clip to show; repeat for more (default: every clip)");
  std::vector<std::string> looks;
  rigCommand->add_option("--look", looks, "A row: LABEL=skin,skin,...; repeat for more rows");
  rigCommand->add_option("--frames", rigSheet.Frames, "Frames a clip")->check(CLI::PositiveNumber);
  rigCommand->add_option("--cell", rigSheet.Cell, "Cell size in pixels")->check(CLI::PositiveNumber);
  rigCommand->add_option("--font", font, "Font for the labels; empty for none");

  PackOptions pack;
  auto* packCommand = app.add_subcommand("pack", "Check the content and pack it into resources, bundles and manifests");
  packCommand->add_option("content", pack.Content, "The content folder, with its packing.json")
      ->required()
      ->check(CLI::ExistingDirectory);
  packCommand->add_option("output", pack.Output, "Folder for the packed content (in the build folder)")->required();
  packCommand->add_option("--generated", pack.Generated, "A folder laid out like the content, built from it; repeat");

  // On a bad argument or --help the macro returns from main with CLI11's exit code, so the jobs
  // run only with arguments that passed the checks above.
  CLI11_PARSE(app, argc, argv);
  try {
    if (*synth) {
      int count = SynthesizeFolder(recipes, soundOutput);
      std::printf("%d sounds written to %s\n", count, soundOutput.c_str());
    } else if (*contact) {
      // "200x120" splits at index 3 into width 200 and height 120. "160" has no 'x', so substr
      // takes the whole text and the height copies the width. std::stoi throws when a part does
      // not start with a number, and the handler below reports it.
      auto x = cell.find('x');
      sheet.CellWidth = std::stoi(cell.substr(0, x));
      sheet.CellHeight = x == std::string::npos ? sheet.CellWidth : std::stoi(cell.substr(x + 1));
      // The --cell option has no range check of its own, so zero and negative sizes are refused
      // here.
      if (sheet.CellWidth <= 0 || sheet.CellHeight <= 0) throw std::runtime_error("Bad cell size " + cell);
      sheet.Font = font;
      int count = WriteContactSheet(pictures, sheetFile, sheet);
      std::printf("%d pictures drawn on %s\n", count, sheetFile.c_str());
    } else if (*packCommand) {
      // Templates are checked by spawning them, so every component type they may use must be known.
      Orrindel::Client::RegisterClientComponents();
      // Failed checks arrive as a ContentCheckError, which is a std::runtime_error with every
      // finding in its message, so the common handler prints the whole list.
      PackReport report = Pack(pack);
      std::printf("%d bundles (%d written) with %d assets, %d resources (%d written) in %s\n", report.Bundles,
                  report.BundlesWritten, report.Assets, report.Resources, report.ResourcesWritten,
                  pack.Output.string().c_str());
    } else if (*rigCommand) {
      rigSheet.Font = font;
      for (const auto& look : looks) {
        // The first '=' ends the label: "Winter=body,coat" gives the label "Winter" and the skins
        // "body" and "coat", in that order. Empty names are dropped, so "Plain=" is a row without
        // extra skins.
        auto equals = look.find('=');
        if (equals == std::string::npos) throw std::runtime_error("A look is LABEL=skin,skin,...: " + look);
        RigLook parsed{look.substr(0, equals), {}};
        for (const auto& skin : Orrindel::Split(look.substr(equals + 1), ','))
          if (!skin.empty()) parsed.Skins.push_back(skin);
        rigSheet.Looks.push_back(std::move(parsed));
      }
      int count = WriteRigSheet(rigFile, rigSheetFile, rigSheet);
      std::printf("%d frames drawn on %s\n", count, rigSheetFile.c_str());
    }
  } catch (const std::exception& error) {
    // Errors go to stderr and the nonzero result tells the calling build that the job failed.
    std::fprintf(stderr, "orrindel-content: %s\n", error.what());
    return 1;
  }
  return 0;
}
