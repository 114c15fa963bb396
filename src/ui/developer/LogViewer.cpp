#include "engine/core/Strings.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"
#include "ui/SystemUI.h"

namespace {

// Shows the log buffer, in one copy of the label "line" for each of its lines.
class LogViewer : public Component {
    void OnUpdate() override {
        if (shown == SystemUI::logBuilder.Text()) return;
        shown = SystemUI::logBuilder.Text();
        const std::vector<std::string_view> lines = Split(shown, '\n');
        while (labels.size() < lines.size()) labels.emplace_back(Clone(line.Get()));
        for (size_t i = 0; i < labels.size(); ++i) {
            labels[i]->SetActive(i < lines.size());
            if (i < lines.size()) labels[i]->SetText(std::string(Trim(lines[i])));
        }
    }

    Child<Label> line{this, "line"};
    std::vector<Ref<Label>> labels;
    std::string shown;
};

REGISTER_COMPONENT(LogViewer);

}  // namespace
