/*
 * Turns the bytes of a PNG or JPEG into premultiplied RGBA, picking the decoder by the leading
 * bytes. Both paths check the size in the header before they allocate pixels, then have the
 * library write straight into the image's own memory. A failure comes out as an empty optional;
 * within libjpeg it gets there by a long jump.
 */
#include "platform/Image.h"

#include "platform/Owned.h"

#include <csetjmp>
#include <cstdio>
#include <span>

#include <jpeglib.h>
#include <png.h>

namespace platform {
namespace {

bool fitsTexture(unsigned width, unsigned height) {
    return width > 0 && height > 0 && width <= Image::MAX_SIDE && height <= Image::MAX_SIDE;
}

std::optional<Image> decodePng(std::string_view contents) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const Owned<png_image, png_image_free> reading(&png);
    if (!png_image_begin_read_from_memory(&png, contents.data(), contents.size()) ||
        !fitsTexture(png.width, png.height))
        return std::nullopt;

    png.format = PNG_FORMAT_RGBA;
    // A 16-bit file that does not state its encoding is taken as sRGB, not as linear.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    const std::span pixels(&image.at(0, 0), image.pixels().size());
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr))
        return std::nullopt;
    // libpng delivers straight alpha here. Opaque pixels are skipped, since multiplying by 255 /
    // 255 changes nothing.
    for (Pixel& pixel : pixels) {
        if (pixel.a != 255)
            pixel = premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
    }
    return image;
}

/// libjpeg reports an error by not returning. All that needs destroying is therefore a member, out of the jump's way.
class JpegReader {
public:
    JpegReader() {
        _jpeg.err = jpeg_std_error(&_errors);
        _jpeg.client_data = &_escape;
        _errors.error_exit = giveUp;
        // A negative level warns of damaged data, which the library would paint over in grey.
        _errors.emit_message = [](j_common_ptr jpeg, int level) {
            if (level < 0)
                giveUp(jpeg);
        };
    }
    // `_jpeg` points to `_errors` and `_escape`; in a copy it would still point into the old
    // object.
    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&_jpeg); }

    std::optional<Image> decode(std::string_view contents) {
        // Gives 0 at first and 1 when `giveUp` jumps back. It has to precede the first libjpeg
        // call that can fail, and `decode` must still be running when the jump is made.
        if (setjmp(_escape))
            return std::nullopt;
        jpeg_create_decompress(&_jpeg);
        jpeg_mem_src(&_jpeg, reinterpret_cast<const unsigned char*>(contents.data()), contents.size());
        jpeg_read_header(&_jpeg, TRUE);
        if (!fitsTexture(_jpeg.image_width, _jpeg.image_height))
            return std::nullopt;

        // JPEG has no alpha; this libjpeg-turbo format fills it with 255, so nothing needs
        // premultiplying.
        _jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&_jpeg);
        _image.emplace(_jpeg.output_width, _jpeg.output_height);
        for (int y = 0; y < _image->height(); ++y) {
            auto* row = reinterpret_cast<JSAMPLE*>(&_image->at(0, y));
            jpeg_read_scanlines(&_jpeg, &row, 1);
        }
        // Returning the member without the move would copy the pixels.
        return std::move(_image);
    }

private:
    [[noreturn]] static void giveUp(j_common_ptr jpeg) {
        std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1);
    }

    jpeg_decompress_struct _jpeg{};
    jpeg_error_mgr _errors{};
    std::jmp_buf _escape{};
    std::optional<Image> _image;
};

} // namespace

std::optional<Image> Image::decode(std::string_view contents) {
    if (contents.starts_with("\x89PNG"))
        return decodePng(contents);
    if (contents.starts_with("\xFF\xD8"))
        return JpegReader().decode(contents);
    return std::nullopt;
}

} // namespace platform
