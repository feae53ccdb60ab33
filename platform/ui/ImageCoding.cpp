#include "platform/ui/ImageCoding.h"

#include <cairo.h>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>

#include <algorithm>
#include <memory>

namespace ui {

namespace {

/// libjpeg reports a fatal error through this handler; it jumps back instead of exiting.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};
[[noreturn]] void onJpegError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
void silence(j_common_ptr, int) {}

std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes, Float scale) {
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = onJpegError;
  error.manager.emit_message = silence;
  auto bitmap = std::make_shared<Bitmap>();
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  info.out_color_space = JCS_EXT_BGRA; // the byte order of cairo's ARGB32 on little-endian machines
  jpeg_start_decompress(&info);
  bitmap->width = static_cast<int>(info.output_width);
  bitmap->height = static_cast<int>(info.output_height);
  bitmap->pixels.resize(static_cast<std::size_t>(bitmap->width) * bitmap->height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row =
        reinterpret_cast<JSAMPROW>(&bitmap->pixels[static_cast<std::size_t>(info.output_scanline) * bitmap->width]);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return Image::fromBitmap(bitmap, scale);
}

struct PngReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  if (reader->bytes.size() - reader->at < length) {
    return CAIRO_STATUS_READ_ERROR;
  }
  std::memcpy(data, reader->bytes.data() + reader->at, length);
  reader->at += length;
  return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::optional<Image> imageFromPNGData(std::span<const std::uint8_t> bytes, Float scale) {
  PngReader reader{bytes};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPng, &reader);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return std::nullopt;
  }
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                     cairo_image_surface_get_height(surface));
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(argb);
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = cairo_image_surface_get_width(argb);
  bitmap->height = cairo_image_surface_get_height(argb);
  bitmap->pixels.resize(static_cast<std::size_t>(bitmap->width) * bitmap->height);
  const int stride = cairo_image_surface_get_stride(argb);
  const unsigned char* data = cairo_image_surface_get_data(argb);
  for (int y = 0; y < bitmap->height; ++y) {
    std::memcpy(&bitmap->pixels[static_cast<std::size_t>(y) * bitmap->width], data + y * stride,
                static_cast<std::size_t>(bitmap->width) * 4);
  }
  cairo_surface_destroy(argb);
  cairo_surface_destroy(surface);
  return Image::fromBitmap(bitmap, scale);
}

std::optional<Image> imageFromData(std::span<const std::uint8_t> bytes, Float scale) {
  static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= sizeof png && std::equal(std::begin(png), std::end(png), bytes.begin())) {
    return imageFromPNGData(bytes, scale);
  }
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    return decodeJpeg(bytes, scale);
  }
  return std::nullopt;
}

std::vector<std::uint8_t> jpegData(const Image& image, Float quality) {
  const auto& bitmap = image.bitmap();
  if (!bitmap || bitmap->width == 0 || bitmap->height == 0) {
    return {};
  }
  jpeg_compress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = onJpegError;
  error.manager.emit_message = silence;
  unsigned char* out = nullptr;
  unsigned long size = 0;
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    std::free(out);
    return {};
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(bitmap->width);
  info.image_height = static_cast<JDIMENSION>(bitmap->height);
  info.input_components = 4;
  // Premultiplied pixels read as plain colour are the image drawn over black.
  info.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, static_cast<int>(std::clamp<Float>(quality, 0, 1) * 100 + 0.5), TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(
        const_cast<std::uint32_t*>(&bitmap->pixels[static_cast<std::size_t>(info.next_scanline) * bitmap->width]));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<std::uint8_t> result(out, out + size);
  std::free(out);
  return result;
}

} // namespace ui
