// drive [--size WxH] [--data DIR] [--out DIR] [--movies] FILE: plays a journey (FILE, or - for standard input)
// against the real client and a sandbox; exits 0 only if every line held.
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Drive.h"
#include "engine/host/VideoLibrary.h"

int main(int argc, char** argv) {
  CLI::App cli{"Plays a journey against the client and a sandbox"};
  DriveOptions options;
  std::string size, file;
  cli.add_option("--size", size, "window size in pixels, WxH");
  cli.add_option("--data", options.dataFolder, "the client's data folder (default: a fresh one)");
  cli.add_option("--out", options.outFolder, "where screenshots go");
  cli.add_option("--content", options.contentFolder, "the content build's server folder");
  cli.add_option("--keys", options.keysFile, "the settings file with the words shared with the client");
  bool movies = false;
  cli.add_flag("--movies", movies, "decode movies, as the game does (without it a movie ends at once)");
  cli.add_option("journey", file, "the journey, or - for standard input")->required();
  CLI11_PARSE(cli, argc, argv);
  if (movies) VideoLibrary::Install();
  if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
    std::cerr << "--size wants WxH\n";
    return 2;
  }
  try {
    Drive drive(options);
    if (file == "-") return drive.Run(std::cin);
    std::ifstream in(file);
    if (!in) {
      std::cerr << "drive: cannot read " << file << "\n";
      return 2;
    }
    return drive.Run(in);
  } catch (const std::exception& e) {
    std::cerr << "drive: " << e.what() << "\n";
    return 1;
  }
}
