"""PNG pixels through libpng's simplified API (ctypes over libpng16, the
library the game itself writes its shots with): any PNG libpng reads comes
out as 8-bit RGBA rows."""
import ctypes
import ctypes.util

PNG_IMAGE_VERSION = 1
PNG_FORMAT_RGBA = 3  # colour and alpha, 8 bits each


class _Image(ctypes.Structure):
    # png_image of png.h (libpng 1.6)
    _fields_ = [
        ("opaque", ctypes.c_void_p),
        ("version", ctypes.c_uint32),
        ("width", ctypes.c_uint32),
        ("height", ctypes.c_uint32),
        ("format", ctypes.c_uint32),
        ("flags", ctypes.c_uint32),
        ("colormap_entries", ctypes.c_uint32),
        ("warning_or_error", ctypes.c_uint32),
        ("message", ctypes.c_char * 64),
    ]


_lib = None


def _libpng():
    global _lib
    if _lib is None:
        name = ctypes.util.find_library("png16") or "libpng16.so.16"
        lib = ctypes.CDLL(name)
        image_p = ctypes.POINTER(_Image)
        lib.png_image_begin_read_from_file.argtypes = [image_p, ctypes.c_char_p]
        lib.png_image_finish_read.argtypes = [image_p, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int32,
                                              ctypes.c_void_p]
        lib.png_image_free.argtypes = [image_p]
        lib.png_image_free.restype = None
        _lib = lib
    return _lib


def rgba(path):
    """(width, height, data): data is a bytes object of width * height * 4
    values, top row first."""
    lib = _libpng()
    image = _Image(version=PNG_IMAGE_VERSION)
    if not lib.png_image_begin_read_from_file(ctypes.byref(image), str(path).encode()):
        raise ValueError("%s: %s" % (path, image.message.decode(errors="replace")))
    image.format = PNG_FORMAT_RGBA
    stride = image.width * 4
    buf = ctypes.create_string_buffer(stride * image.height)
    if not lib.png_image_finish_read(ctypes.byref(image), None, buf, stride, None):
        message = image.message.decode(errors="replace")
        lib.png_image_free(ctypes.byref(image))
        raise ValueError("%s: %s" % (path, message))
    return image.width, image.height, buf.raw
