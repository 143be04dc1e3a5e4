/*
 * Each function reads sprites below resources, lays them out in a captioned grid and saves the
 * pages into out; font is only borrowed, and a null one leaves the captions out.
 */
#pragma once
// The sheets; each returns how many PNG files it wrote.
#include <SDL2/SDL_ttf.h>

#include <filesystem>

namespace contactsheet {

int tileSheets(const std::filesystem::path& resources, const std::filesystem::path& out, TTF_Font* font);
int outfitSheet(const std::filesystem::path& resources, const std::filesystem::path& out, TTF_Font* font);
int hairSheets(const std::filesystem::path& resources, const std::filesystem::path& out, TTF_Font* font);
int headwearSheets(const std::filesystem::path& resources, const std::filesystem::path& out, TTF_Font* font);
int faceSheet(const std::filesystem::path& resources, const std::filesystem::path& out, TTF_Font* font);

}  // namespace contactsheet
