#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QDialog>
#include <QString>
#include <QStringList>

namespace zelva {

// Builds a screen ready to be shown, on the session's database: a screen
// that needs its caller's context (a batch, a title, an error) gets a demo
// one chosen by its registration.
using ScreenFactory = std::function<std::unique_ptr<QDialog>()>;
// The same for a screen that lets its caller choose the demo record it
// opens on: the key as given (empty: the registration's own choice). A key
// the screen has no record for raises Exception saying what it takes.
using RecordScreenFactory = std::function<std::unique_ptr<QDialog>(const QString& record)>;

// Where a screen a user starts from stands in the host's module menus.
struct MenuPlace {
    // The menus from the bar down, "Financeiro/Contas a Receber"; empty for a
    // screen reached only from another one (a detail, a dialog, a report).
    const char* path = "";
    // The item as the menu shows it, with its accelerator: "&Títulos a receber...".
    const char* item = "";
    // Place among the items of its menu, the smaller first; items of one
    // order stand by their text.
    int order = 0;
};

// What the host tells of a screen besides its name, as its registration
// gives it: UTF-8 literals of the screen's unit.
struct ScreenInfo {
    // The window's title, as the screen shows it.
    const char* caption = "";
    // What opens it in the system (an export, another screen, a routine);
    // empty when only the host opens it.
    const char* openedBy = "";
    // For a screen that opens on a demo record the caller chooses: what the
    // key is, and the record taken without one.
    const char* record = "";
    MenuPlace menu{};
};

// A registered screen as the host lists it.
struct RegisteredScreen {
    QString name;
    QString caption;
    QString openedBy;
    QString record;
    QString menuPath;  // empty: no menu item
    QString menuItem;
    int menuOrder = 0;
};

class ScreenRegistration;

// Every screen by its class name (TF_<Name>), registered from its own unit,
// so that the host can open any of them whatever menu or screen normally
// opens it. One instance for the host and the library it loads; a screen
// of the library is there while the library is loaded.
class ScreenRegistry {
public:
    [[nodiscard]] static ScreenRegistry& instance();

    // In name order, each once.
    [[nodiscard]] QStringList names() const;
    [[nodiscard]] std::vector<RegisteredScreen> screens() const;
    [[nodiscard]] bool contains(const QString& name) const;
    // An unknown name raises Exception naming the registered screens; a
    // record asked of a screen that opens on one record only raises too.
    [[nodiscard]] std::unique_ptr<QDialog> build(const QString& name,
                                                 const std::optional<QString>& record = std::nullopt) const;

private:
    friend class ScreenRegistration;
    void add(const ScreenRegistration* owner, RegisteredScreen screen, RecordScreenFactory factory);
    void remove(const ScreenRegistration* owner);

    struct Registered {
        const ScreenRegistration* owner;
        RegisteredScreen screen;
        RecordScreenFactory factory;
    };
    std::vector<Registered> m_screens;
};

// Keeps one screen in the registry for its own life: a static object of the
// screen's unit, so the factory, code of the unit's library, goes when the
// library unloads.
class ScreenRegistration {
public:
    ScreenRegistration(const char* name, const ScreenInfo& info, ScreenFactory factory);
    // A screen whose caller may choose its demo record (info.record tells
    // what the key is).
    ScreenRegistration(const char* name, const ScreenInfo& info, RecordScreenFactory factory);
    ~ScreenRegistration();
    ScreenRegistration(const ScreenRegistration&) = delete;
    ScreenRegistration& operator=(const ScreenRegistration&) = delete;
};

}  // namespace zelva

// One line at the end of a screen's unit, at file scope:
//   ZELVA_SCREEN(TF_Erro, {.caption = "Mensagem", .openedBy = "toda exceção não tratada"},
//                [] { return std::make_unique<zelva::TF_Erro>(); })
// and for a screen a user starts from, its place in the menus:
//   ZELVA_SCREEN(TF_Banco, {.caption = "Banco", .openedBy = "...", .menu = {"Cadastros", "&Bancos...", 30}}, ...)
#define ZELVA_SCREEN(ClassName, ...) \
    static const ::zelva::ScreenRegistration zelvaScreen_##ClassName{#ClassName, __VA_ARGS__};
