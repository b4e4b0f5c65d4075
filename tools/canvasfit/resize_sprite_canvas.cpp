/*
 * Takes one sprite through a chain of tests, where a failed one ends the work for that sprite
 * only: the asset header, its type, the picture, then the canvas size. A picture or size that is
 * simply not there is printed, while real failures go to the caller's BatchProblems, so a batch
 * can go on with the next sprite. The resize comes last, and its result code picks the closing
 * message.
 */
#include "canvasfit/resize_sprite_canvas.h"

#include <optional>

#include "assets/asset_header.h"
#include "assets/level_header.h"
#include "assets/pack_paths.h"
#include "canvasfit/centered_sprites.h"
#include "gfx/gfx.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/text.h"

namespace canvasfit {
namespace {

using platform::IntToText;

constexpr int kEditedLevel = 1;  // the full-size picture, the one the modder edits

// kUnreadable is kept apart from kAbsent because only it is reported to the batch; kAbsent prints
// a warning.
enum class HeaderState { kRead, kAbsent, kUnreadable };

// A header too short to hold the size is as good as none: the sprite is left for the modder
// to decompile again. One that is there but cannot be read is a problem of the batch.
HeaderState LoadCanvasSize(const std::string& path, assets::LevelHeader& size,
                           std::string& problem) {
  // Looked at only when no header came back. In the same way `size` is set only on success, so the
  // caller may use it only after kRead.
  assets::LevelHeaderFault fault;
  std::optional<assets::LevelHeader> header = assets::ReadLevelHeader(path, problem, &fault);
  if (header) {
    size = *header;
    return HeaderState::kRead;
  }
  return fault == assets::LevelHeaderFault::kUnreadable ? HeaderState::kUnreadable
                                                        : HeaderState::kAbsent;
}

}  // namespace

void ResizeSpriteCanvas(const std::string& name, assets::BatchProblems& problems) {
  std::string headerPath = assets::AssetHeaderPath(name);
  std::optional<assets::AssetHeader> header =
      assets::ReadAssetHeader(headerPath, problems, assets::HeaderKeys::kTypeAndOffset);
  if (!header) return;
  // Other asset types leave without a word, which lets the walk over `bin` pass its headers here
  // unsorted.
  if (header->type != assets::kSprite) return;

  std::string picture = assets::LevelPicturePath(assets::kSprite, name, kEditedLevel);
  std::string levelHeader = assets::LevelHeaderPath(assets::kDecompile, assets::kSprite, name);
  const platform::PathKind kind = platform::GetPathKind(picture);
  // A blocked look-up doesn't tell whether the picture exists, so it counts as a problem instead
  // of passing for a missing picture.
  if (kind == platform::PathKind::kBlocked) return problems.ReportBlockedLookUp(picture);
  if (kind != platform::PathKind::kFile) {
    platform::PrintLine("'" + picture + "' is missing! Ignoring...");
    return;
  }
  platform::PrintLine("PNG File: '" + picture + "' exists! Resizing canvas...");

  assets::LevelHeader size;
  std::string problem;
  switch (LoadCanvasSize(levelHeader, size, problem)) {
    case HeaderState::kAbsent:
      platform::PrintLine("WARNING! Missing Sprite Header '" + levelHeader +
                          "'. Have you decompiled?");
      platform::PrintLine("Ignoring canvas resize for: " + name);
      return;
    case HeaderState::kUnreadable:
      return problems.Report(problem);
    case HeaderState::kRead:
      break;
  }
  platform::PrintLine("Loading header: '" + levelHeader + "'.");
  // Only the end of the name counts: "IMP-M" takes kMirrored, "IMP-MX" takes kUnmirrored.
  int rounding = platform::EndsWith(name, "-M") ? gfx::kMirrored : gfx::kUnmirrored;
  platform::PrintLine("Modifiying PNG canvas size to: " + IntToText(size.width) + "x" +
                      IntToText(size.height));
  int placement = CenteredSprites::CheckCentered(name) ? gfx::kCentred : gfx::kBottomMiddle;

  std::string writeFailure;
  // Stays empty when the guarded call is cut short, which keeps that case apart from every
  // PictureResult.
  std::optional<gfx::PictureResult> result;
  problems.Guarded(picture, [&] {
    // The picture is both source and destination, so the edited file itself is replaced.
    result = GFX::PNGResizeCanvas(picture, picture, size.width, size.height, placement, rounding,
                                  &writeFailure);
  });
  if (!result) return;  // memory ran out, and that was reported
  switch (*result) {
    case gfx::PictureResult::kWritten:
    // A picture already at the right size gets the same line as a rewritten one, so a second run
    // over fitted pictures still reports success.
    case gfx::PictureResult::kSameSize:
      platform::PrintLine("Successfully resized PNG canvas.");
      return;
    case gfx::PictureResult::kCannotRead:
      return problems.Report("Could not read '" + picture + "'.");
    // A size such as 0x64 ends here. The numbers come from the level header, so the message names
    // that file and not the picture.
    case gfx::PictureResult::kNoCanvas:
      return problems.Report("'" + levelHeader + "' gives the canvas " + IntToText(size.width) +
                             "x" + IntToText(size.height) +
                             "; a canvas needs a width and height of at least 1.");
    case gfx::PictureResult::kHugeCanvas:
      return problems.Report("'" + levelHeader + "' gives the canvas " + IntToText(size.width) +
                             "x" + IntToText(size.height) + "; a canvas may hold at most " +
                             IntToText(gfx::kMaxCanvasPixels) + " pixels.");
    case gfx::PictureResult::kCannotWrite:
      return problems.ReportWriteFailure(picture, writeFailure);
    case gfx::PictureResult::kChanged:
      return problems.Report("'" + picture +
                             "' changed while it was being refitted; the newer file was kept.");
    // Unlike the empty result above, this is an answer PNGResizeCanvas returned itself, so it is
    // reported here.
    case gfx::PictureResult::kNoMemory:
      return problems.ReportOutOfMemory(picture);
  }
}

}  // namespace canvasfit
