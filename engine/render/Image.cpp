/*
 * Turns SVG documents and picture files into straight-alpha RGBA pixels in memory, and writes such
 * pixels out as PNG. SVG input goes through librsvg onto a Cairo surface, whose premultiplied
 * words are then converted one pixel at a time. Other pictures are decoded by SDL_image and
 * brought to the same layout by way of an SDL surface. Failures come back as an empty image or
 * false, and the SVG paths also log a warning.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct HandleDeleter {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using SvgHandle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Writes w and h only on success. A document sized in percentages, for instance, has no pixel size
// of its own, so its view box supplies the numbers; without a usable one the document counts as
// having no size.
bool IntrinsicSize(RsvgHandle* handle, double& w, double& h) {
  gdouble width = 0, height = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0) {
    w = width;
    h = height;
    return true;
  }
  // No absolute size: fall back to the view box.
  gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
  RsvgLength lw{}, lh{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lw, &hasHeight, &lh, &hasViewBox, &viewBox);
  if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) return false;
  w = viewBox.width;
  h = viewBox.height;
  return true;
}

Image Render(RsvgHandle* handle, double scale, const std::string& what) {
  double w = 0, h = 0;
  if (!IntrinsicSize(handle, w, h)) {
    Log::Warning("svg " + what + ": no size");
    return {};
  }
  Image image;
  // Rounds to whole pixels: a width of 10.4 at scale 2 is 20.8 and becomes 21. The floor of 1
  // keeps a tiny scale from producing an image that counts as empty.
  image.width = std::max(1, static_cast<int>(std::lround(w * scale)));
  image.height = std::max(1, static_cast<int>(std::lround(h * scale)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_t* cr = cairo_create(surface);
  // The scale reaches the drawing only through this viewport, since librsvg fits the document into
  // it.
  RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
  GError* error = nullptr;
  const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
  cairo_surface_flush(surface);
  if (!ok) {
    Log::Warning("svg " + what + ": " + (error ? error->message : "render failed"));
    if (error) g_error_free(error);
    cairo_surface_destroy(surface);
    return {};
  }
  // Cairo stores premultiplied BGRA in native-endian words; turn it into straight RGBA.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t px = row[x];
      const unsigned a = px >> 24, r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
      std::uint8_t* out =
          &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
      } else {
        // Undoes the premultiplication, with a / 2 added to round to nearest: r = 64 at a = 128
        // gives (16320 + 64) / 128 = 128. The cap covers a channel larger than its alpha, which
        // would otherwise overflow the byte.
        out[0] = static_cast<std::uint8_t>(std::min(255u, (r * 255 + a / 2) / a));
        out[1] = static_cast<std::uint8_t>(std::min(255u, (g * 255 + a / 2) / a));
        out[2] = static_cast<std::uint8_t>(std::min(255u, (b * 255 + a / 2) / a));
        out[3] = static_cast<std::uint8_t>(a);
      }
    }
  }
  cairo_surface_destroy(surface);
  return image;
}

SvgHandle OpenFile(const std::string& path) {
  GError* error = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &error);
  if (!h) {
    Log::Warning("svg " + path + ": " + (error ? error->message : "cannot open"));
    if (error) g_error_free(error);
  }
  // May hold null after a failure; callers test it before use.
  return SvgHandle(h);
}

}  // namespace

Image ImageFromSurface(SDL_Surface* loaded) {
  Image image;
  if (!loaded) return image;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // The input is released before the conversion is checked, so the caller's surface is gone
  // whether or not this succeeds.
  SDL_FreeSurface(loaded);
  if (!rgba) return image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  // Copied row by row because SDL may pad rows: pitch can exceed width * 4, while the image's rows
  // are tightly packed.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

Image RasterizeSvgFile(const std::string& path, double scale) {
  SvgHandle h = OpenFile(path);
  return h ? Render(h.get(), scale, path) : Image{};
}

Image RasterizeSvgData(const std::string& svg, double scale) {
  GError* error = nullptr;
  SvgHandle h(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!h) {
    Log::Warning(std::string("svg data: ") + (error ? error->message : "cannot parse"));
    if (error) g_error_free(error);
    return {};
  }
  return Render(h.get(), scale, "data");
}

bool SvgSize(const std::string& path, double& width, double& height) {
  SvgHandle h = OpenFile(path);
  return h && IntrinsicSize(h.get(), width, height);
}

Image LoadImageFile(const std::string& path) { return ImageFromSurface(IMG_Load(path.c_str())); }

bool SavePng(const Image& image, const std::string& path) {
  if (image.empty()) return false;
  // The surface borrows the image's pixels instead of copying them, so freeing it leaves them
  // alone. Saving only reads them, which is why the const can be cast away.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
