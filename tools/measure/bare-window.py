"""Opens a bare SDL window with an accelerated renderer, as the game does, shows frames for a while and prints the
peak memory of the process in kilobytes: what any game pays for a window before it draws anything of its own."""

import ctypes
import sys
import time

SDL_INIT_VIDEO = 0x20
SDL_WINDOW_OPENGL = 0x2
SDL_RENDERER_ACCELERATED = 0x2
SDL_RENDERER_PRESENTVSYNC = 0x4


def peak_kilobytes():
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def main(seconds):
    host = peak_kilobytes()
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    sdl.SDL_CreateWindow.restype = ctypes.c_void_p
    sdl.SDL_CreateRenderer.restype = ctypes.c_void_p
    sdl.SDL_CreateRenderer.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint32]
    sdl.SDL_RenderClear.argtypes = [ctypes.c_void_p]
    sdl.SDL_RenderPresent.argtypes = [ctypes.c_void_p]
    sdl.SDL_PumpEvents.argtypes = []
    if sdl.SDL_Init(SDL_INIT_VIDEO) != 0:
        sys.exit("bare-window: there is no display")
    window = sdl.SDL_CreateWindow(b"bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL)
    renderer = sdl.SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
    if not window or not renderer:
        sys.exit("bare-window: no window with OpenGL")
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        sdl.SDL_PumpEvents()
        sdl.SDL_RenderClear(renderer)
        sdl.SDL_RenderPresent(renderer)
        time.sleep(1 / 60)
    print(peak_kilobytes(), host)


if __name__ == "__main__":
    main(float(sys.argv[1]) if len(sys.argv) > 1 else 3)
