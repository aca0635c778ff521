#include "core/auto_run.h"

#include "core/ascii_case.h"
#include "core/file_helpers.h"

namespace zd {
namespace {

std::string value_name_of(const AutoRunContext& context) {
    return display_path(context.executable.filename());
}

std::string value_data_of(const AutoRunContext& context) {
    return display_path(context.executable);
}

std::string location_question(const AutoRunContext& context, std::string_view stored) {
    const HostWords& words = host_words(context.access.host);
    std::string text = "The directory / path settings required to make this program (";
    text.append(value_name_of(context)).append(")\r\n");
    text.append("run automatically at ").append(words.start_up_in_text);
    text.append(" do not match where the program \r\n");
    text.append("is currently being run from.\r\n\r\n");
    text.append(" Old      = ").append(stored).append("\r\n");
    text.append(" Current = ").append(value_data_of(context)).append("\r\n\r\n");
    text.append("Do you want to update the ").append(words.registry).append(" to ");
    text.append("reflect the programs current locaton ?");
    return text;
}

}  // namespace

bool Enable_Auto_Run(const AutoRunContext& context) {
    const std::string name = value_name_of(context);
    if (!Write_Registry_String_Checked(context.access, RegistryRoot::LocalMachine,
                                       context.run_key_path, name, value_data_of(context))) {
        return false;
    }
    context.access.prompter.inform("This program (" + name + ") will now run automatically at " +
                                   std::string(host_words(context.access.host).start_up) + ".");
    return true;
}

bool Disable_Auto_Run(const AutoRunContext& context) {
    const std::string name = value_name_of(context);
    if (!Delete_Registry_Value_Checked(context.access, RegistryRoot::LocalMachine,
                                       context.run_key_path, name)) {
        return false;
    }
    context.access.prompter.inform("This program (" + name +
                                   ") will now no-longer run automatically at " +
                                   std::string(host_words(context.access.host).start_up) + ".");
    return true;
}

bool Check_Auto_Run_Location(const AutoRunContext& context) {
    const std::string stored =
        Read_Registry_String(context.access.registry, RegistryRoot::LocalMachine,
                             context.run_key_path, value_name_of(context));
    if (stored.empty()) {
        return false;
    }
    if (equal_ignoring_ascii_case(stored, value_data_of(context))) {
        return true;
    }
    if (context.access.prompter.ask_yes_no(MessageKind::Warning,
                                           location_question(context, stored))) {
        Enable_Auto_Run(context);
    }
    return true;
}

bool Auto_Run_at_Windows_Startup_OptionClick(const AutoRunContext& context, bool checked) {
    if (checked) {
        return !Disable_Auto_Run(context);
    }
    return Enable_Auto_Run(context);
}

}  // namespace zd
