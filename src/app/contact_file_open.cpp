// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/contact_file_open.h"

#include "text/codepage.h"

namespace varnel {

namespace {

constexpr std::size_t kNamedRecords = 10;

}  // namespace

std::string damagedRecordsText(const std::string& name, const std::vector<RecordDamage>& damaged) {
    std::string numbers;
    for (std::size_t i = 0; i < damaged.size() && i < kNamedRecords; ++i) {
        if (i > 0) numbers += ", ";
        numbers += std::to_string(damaged[i].record);
    }
    if (damaged.size() > kNamedRecords) {
        numbers += " and " + std::to_string(damaged.size() - kNamedRecords) + " more";
    }
    const bool one = damaged.size() == 1;
    return name + (one ? " has a damaged record: " : " has damaged records: ") + numbers +
           ".\r\nFind " + (one ? "it" : "them") + " in the contact browser to mend or delete " +
           (one ? "it." : "them.");
}

ContactFileOpening openContactFile(ContactFile& file, const std::filesystem::path& path) {
    const std::string name = utf8ToCp1252(path.filename().string());
    try {
        if (file.tryOpen(path) == ContactFile::OpenResult::OpenElsewhere) {
            return ContactFileRefused{{name + " is already open in another Varnel."}};
        }
        ContactFileOpened opened;
        if (!file.setAside().path.empty()) {
            opened.notices.push_back(
                {utf8ToCp1252(setAsideMessage(file.setAside())), Icon::Information});
        }
        const ContactFileCheck check = checkContactFile(file);
        if (!check.contactFile) {
            file.close();
            return ContactFileRefused{{name + " is not a Varnel contact file."}};
        }
        if (!check.damaged.empty()) {
            opened.notices.push_back({damagedRecordsText(name, check.damaged)});
        }
        return opened;
    } catch (const RunError& e) {
        return fileProblem(e, path);
    }
}

FileOpenResult openCheckedContactFile(ContactFile& file, const std::filesystem::path& path,
                                      Dialogs& dialogs) {
    const ContactFileOpening opening = openContactFile(file, path);
    if (const auto* problem = std::get_if<Problem>(&opening)) return {false, *problem};
    const auto show = [&dialogs](const OpenBox& box) {
        dialogs.messageBox("Open", box.text, box.icon, Buttons::Ok);
    };
    if (const auto* refused = std::get_if<ContactFileRefused>(&opening)) {
        show(refused->box);
        return {};
    }
    for (const OpenBox& box : std::get<ContactFileOpened>(opening).notices) show(box);
    return {true, std::nullopt};
}

}  // namespace varnel
