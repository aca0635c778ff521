// Gives a headless compositor's seat a pointer and a keyboard for as long as it runs. A seat
// without input devices offers its clients neither, so the compositor's own cursor commands
// would reach nobody, and the keyboard a typing tool brings for each run would come and go
// with the client taking it up only after the first keys. Prints "ready" once both exist;
// runs until it is ended.
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// The requests used of the virtual pointer and virtual keyboard protocols, declared here
// rather than generated.
const wl_interface virtual_pointer_interface = {
    "zwlr_virtual_pointer_v1", 1, 0, nullptr, 0, nullptr};
const wl_interface* create_pointer_types[] = {&wl_seat_interface, &virtual_pointer_interface};
const wl_message pointer_manager_requests[] = {
    {"create_virtual_pointer", "?on", create_pointer_types}};
const wl_interface pointer_manager_interface = {"zwlr_virtual_pointer_manager_v1", 1, 1,
                                                pointer_manager_requests,          0, nullptr};

const wl_interface* no_types[] = {nullptr, nullptr, nullptr};
const wl_message keyboard_requests[] = {{"keymap", "uhu", no_types}};
const wl_interface virtual_keyboard_interface = {"zwp_virtual_keyboard_v1", 1, 1,
                                                 keyboard_requests,         0, nullptr};
const wl_interface* create_keyboard_types[] = {&wl_seat_interface, &virtual_keyboard_interface};
const wl_message keyboard_manager_requests[] = {
    {"create_virtual_keyboard", "on", create_keyboard_types}};
const wl_interface keyboard_manager_interface = {"zwp_virtual_keyboard_manager_v1", 1, 1,
                                                 keyboard_manager_requests,         0, nullptr};

constexpr std::uint32_t kKeymapFormatXkbV1 = 1;
// A keyboard that is never typed on needs no keys; the typing tool sends its own keymap.
constexpr std::string_view kEmptyKeymap =
    "xkb_keymap {\n"
    "xkb_keycodes \"held\" { minimum = 8; maximum = 255; };\n"
    "xkb_types \"held\" { };\n"
    "xkb_compatibility \"held\" { };\n"
    "xkb_symbols \"held\" { };\n"
    "};\n";

struct Globals {
    wl_seat* seat = nullptr;
    wl_proxy* pointer_manager = nullptr;
    wl_proxy* keyboard_manager = nullptr;
};

void global_added(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                  std::uint32_t /*version*/) {
    auto& globals = *static_cast<Globals*>(data);
    const auto bind = [&](const wl_interface& bound) {
        return static_cast<wl_proxy*>(wl_registry_bind(registry, name, &bound, 1));
    };
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals.seat == nullptr) {
        globals.seat = reinterpret_cast<wl_seat*>(bind(wl_seat_interface));
    } else if (std::strcmp(interface, pointer_manager_interface.name) == 0) {
        globals.pointer_manager = bind(pointer_manager_interface);
    } else if (std::strcmp(interface, keyboard_manager_interface.name) == 0) {
        globals.keyboard_manager = bind(keyboard_manager_interface);
    }
}

void global_removed(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener registry_listener = {global_added, global_removed};

// The keymap travels as a file; its size counts the closing zero byte.
bool send_keymap(wl_proxy* keyboard) {
    const int file = memfd_create("held-keymap", MFD_CLOEXEC);
    if (file < 0) {
        return false;
    }
    const std::size_t size = kEmptyKeymap.size() + 1;
    const bool written = write(file, kEmptyKeymap.data(), size) == static_cast<ssize_t>(size);
    if (written) {
        wl_proxy_marshal_flags(keyboard, 0, nullptr, 1, 0, kKeymapFormatXkbV1, file,
                               static_cast<std::uint32_t>(size));
    }
    close(file);
    return written;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fputs("no Wayland display to connect to\n", stderr);
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &registry_listener, &globals);
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.pointer_manager == nullptr ||
        globals.keyboard_manager == nullptr) {
        std::fputs("the compositor offers no seat, virtual pointers or virtual keyboards\n",
                   stderr);
        return 1;
    }
    wl_proxy_marshal_flags(globals.pointer_manager, 0, &virtual_pointer_interface, 1, 0,
                           globals.seat, nullptr);
    wl_proxy* keyboard = wl_proxy_marshal_flags(
        globals.keyboard_manager, 0, &virtual_keyboard_interface, 1, 0, globals.seat, nullptr);
    if (!send_keymap(keyboard)) {
        std::perror("keymap");
        return 1;
    }
    wl_display_roundtrip(display);
    std::puts("ready");
    std::fflush(stdout);
    while (wl_display_dispatch(display) != -1) {
    }
    return 0;
}
