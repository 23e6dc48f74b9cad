/*
 * Reads the command line into a Request, lets the chosen mode draw it and writes the picture as a
 * PNG. The modes share one signature and are looked up by name, so Run has no branch for each.
 * Faulty options throw before anything is drawn, while errors logged during the drawing still let
 * the picture be written but make the exit code a failure.
 */
#include <cstdlib>
#include <fstream>
#include <map>

#include "contact-sheet/sheet.h"
#include "platform/core/log.h"
#include "platform/program/command_line.h"
#include "platform/program/program.h"
#include "platform/scene/scene.h"

namespace contact_sheet {
namespace {

// The help text below is kept by hand, so a mode added here needs a line there.
const std::map<std::string, engine::Bitmap (*)(const Request&)> kModes{
    {"sprites", DrawSprites}, {"template", DrawTemplate}, {"kinds", DrawKinds},
    {"skins", DrawSkins},     {"clips", DrawClips},
};

constexpr const char* kModesHelp = R"(Modes:
  sprites   every picture of a symbol, sheet or folder; several may be joined by commas
  kinds     every skeleton of a file or folder, in the colours of both sides
  skins     a skeleton in each of its skins
  clips     each clip of a skeleton as a strip of frames; "skeletons/miner#Die" takes those that begin so
  template  a template as the game shows it; one with a rectangle is put on a canvas)";

int Run(const std::vector<std::string>& arguments) {
  Request request;
  std::string mode, output, content, background = "#6f7aa8";
  engine::CommandLine line("Draws content to a PNG file with the game's renderer.", kModesHelp);
  line.Add("mode", mode, "What to draw");
  line.Add("path", request.path, "A resource path");
  line.Add("output", output, "The file to write");
  line.Add("--content", content, "A folder laid over the shipped content");
  line.Add("--background", background, "A colour");
  line.Add("--cell", request.cell, "The side of a grid's cell, in pixels");
  line.Add("--size", request.size, "The size of a template's picture");
  line.Add("--seconds", request.seconds, "How long a template runs first");
  line.Add("--frames", request.frames, "How many pictures to take over that time");
  line.Add("--zoom", request.zoom, "Brings the camera nearer");
  line.Add("--x", request.x, "Where the camera looks");
  line.Add("--y", request.y, "Where the camera looks");
  line.Parse(arguments);

  const auto color = engine::Color::Parse(background);
  if (!color) throw std::runtime_error("--background: not a colour");
  if (!kModes.contains(mode)) throw std::runtime_error(fmt::format("no mode is called \"{}\"; see --help", mode));
  // DrawGrid divides by the cell's side when it picks the columns, so a zero must not get that
  // far.
  if (request.cell < 1 || request.frames < 1 || request.zoom <= 0)
    throw std::runtime_error("--cell, --frames and --zoom must be above zero");
  request.background = *color;
  engine::OverlayContent(content);

  static bool faulty = false;
  // Once set, `faulty` stays set, whatever milder messages follow.
  engine::SetLogListener([](engine::LogLevel level, std::string_view) { faulty |= level == engine::LogLevel::kError; });
  // The picture is drawn and encoded in memory before the output is opened, so a mode that throws
  // leaves an existing file as it was.
  const std::string png = engine::EncodePng(kModes.at(mode)(request));
  // The PNG is a plain string by now and needs no scene. Errors logged during the shutdown still
  // count, as `faulty` is read last.
  engine::Scene::Shutdown();
  // Writing to a stream that did not open fails as well, so one test covers both cases.
  if (!(std::ofstream(output, std::ios::binary) << png)) throw std::runtime_error(output + ": cannot be written");
  return faulty ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace contact_sheet

int main(int argc, char** argv) { return engine::RunProgram(argc, argv, contact_sheet::Run); }
