/*
 * Turns a form's declaration, a table of constants, into a working screen: datasets get their SQL
 * and links, widgets are made and laid out, and the form's methods are hung on their events. A
 * checking pass runs first, comparing the declaration with the members bound by name and throwing
 * EFormDeclaration before anything has been touched. The building pass leans on it: its casts and
 * map look-ups repeat no test. Data sources and datasets are joined first, then controls are made
 * in declared order, then come layouts, columns, look-ups and menus, handlers and finally the
 * satellite lists, each step using what the earlier ones left in the maps.
 */
#include "platform/forms/FormBuilder.h"

#include <algorithm>
#include <map>

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QKeySequence>
#include <QTabWidget>
#include <QWidget>

#include "platform/forms/FormControls.h"
#include "platform/forms/LookupButton.h"
#include "platform/forms/SatelliteList.h"
#include "platform/database/SqlText.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Grid.h"

namespace zelva::forms {

namespace {

// The declaration's texts are UTF-8, so accents in captions and SQL survive; Latin-1 is used here
// just for class and event names.
QString u8(const char* text) { return QString::fromUtf8(text); }

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// Names as an error message lists them: A and B give "A", "B", each in its own quotes.
QString quotedList(const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << quoted(n);
    return out.join(QStringLiteral(", "));
}

// The word an error message uses for a kind. The switch has no default, so a compiler can warn
// when a new kind is left without its word.
QString kindName(MemberKind kind)
{
    switch (kind) {
    case MemberKind::Widget: return QStringLiteral("componente");
    case MemberKind::Query: return QStringLiteral("consulta");
    case MemberKind::DataSource: return QStringLiteral("fonte de dados");
    case MemberKind::Update: return QStringLiteral("objeto de atualização");
    case MemberKind::Handler: return QStringLiteral("manipulador");
    }
    return {};
}

// The event's name for error messages, looked up by its number: the table must keep the order of
// the Event enumeration, and a new event needs its text at the same place.
QString eventName(Event event)
{
    static const char* const names[] = {"Click",       "Exit",         "DblClick",    "TitleClick",   "EditButtonClick",
                                        "BeforeOpen",  "AfterOpen",    "AfterScroll", "BeforeInsert", "OnNewRecord",
                                        "AfterInsert", "BeforeEdit",   "BeforePost",  "AfterPost",    "BeforeCancel",
                                        "AfterCancel", "BeforeDelete", "AfterDelete", "OnCalcFields"};
    return QString::fromLatin1(names[int(event)]);
}

// Rests on the order of the enumeration: the events of controls come before BeforeOpen, those of
// datasets from it on. A control event added at the end would be taken for a dataset's.
bool isDatasetEvent(Event event) { return event >= Event::BeforeOpen; }

// What the event hands its handler.
unsigned supplied(Event event)
{
    switch (event) {
    case Event::Click:
    case Event::Exit:
    case Event::DblClick: return kTakesSender;
    case Event::TitleClick:
    case Event::EditButtonClick: return kTakesSender | kTakesColumn;
    default: return kTakesDataSet;
    }
}

// The query's own hook for a dataset event, returned by reference so that build() can assign to
// it. Call it with dataset events only: whatever has no case ends at OnCalcFields, so a new
// dataset event needs its case here.
std::function<void(TQuery&)>& hookOf(TQuery& q, Event event)
{
    switch (event) {
    case Event::BeforeOpen: return q.BeforeOpen;
    case Event::AfterOpen: return q.AfterOpen;
    case Event::AfterScroll: return q.AfterScroll;
    case Event::BeforeInsert: return q.BeforeInsert;
    case Event::OnNewRecord: return q.OnNewRecord;
    case Event::AfterInsert: return q.AfterInsert;
    case Event::BeforeEdit: return q.BeforeEdit;
    case Event::BeforePost: return q.BeforePost;
    case Event::AfterPost: return q.AfterPost;
    case Event::BeforeCancel: return q.BeforeCancel;
    case Event::AfterCancel: return q.AfterCancel;
    case Event::BeforeDelete: return q.BeforeDelete;
    case Event::AfterDelete: return q.AfterDelete;
    default: return q.OnCalcFields;
    }
}

// Read-only while the row of its data source is not a new one.
class TypedWhileInserting : public QObject, public TDataLink {
public:
    // The control's widget becomes the QObject parent, so this link is deleted with the widget and
    // nobody else has to keep it.
    explicit TypedWhileInserting(TDataControl& control) : QObject(control.Widget()), m_control(control) {}

protected:
    void dataEvent(const TDataSetEvent&) override
    {
        // Worked out anew at every event of the data source, whichever it is, since the answer
        // depends on the present state alone. Without a dataset the control is read-only too.
        m_control.SetReadOnly(!DataSet() || DataSet()->State() != dsInsert);
    }

private:
    TDataControl& m_control;
};

// The declaration as checked against the members, before anything is built.
class Check {
public:
    // Keeps references to what it is given, not copies, so it has to stay within the call that
    // owns those lists, as it does in build().
    Check(const FormDeclaration& declaration, const std::vector<BoundMember>& members,
          const std::vector<std::pair<QString, TDataSource*>>& outside,
          const std::vector<std::pair<QString, QWidget*>>& into, QString screen)
        : m_declaration(declaration), m_members(members), m_outside(outside), m_into(into), m_screen(std::move(screen))
    {
    }

    // Every fault leaves through here, with the screen's class name in front. The first one found
    // ends the check.
    [[noreturn]] void fail(const QString& why) const { throw EFormDeclaration(m_screen + QStringLiteral(": ") + why); }

    // The order matters: declare() fills the name maps, match() proves that every declared name
    // has a member of the right kind, and structure() then looks members up without asking again.
    void run()
    {
        declare();
        match();
        structure();
    }

    // Throws std::out_of_range for a name no member has. After run() this can't happen to a name
    // of the declaration, as match() has refused those without a member.
    [[nodiscard]] const BoundMember& member(const char* name) const { return m_members[m_memberAt.at(u8(name))]; }

private:
    // A declared name and what it stands for; control is null unless the entry is a widget.
    struct Entry {
        QString name;
        MemberKind kind;
        const ControlDeclaration* control;
    };

    // Names share one space across kinds, so a query and a button can't have the same one.
    // Handlers alone may repeat, because one method may serve several events: the same handler on
    // the Click of two buttons gives two declarations and one entry.
    void add(const char* name, MemberKind kind, const ControlDeclaration* control = nullptr)
    {
        const QString n = u8(name);
        if (const auto at = m_entryAt.find(n); at != m_entryAt.end()) {
            if (kind == MemberKind::Handler && m_entries[at->second].kind == kind)
                return;
            fail(quoted(n) + QStringLiteral(" está declarado duas vezes"));
        }
        // The index is taken before the push, when the size is still the position the new entry
        // will get.
        m_entryAt[n] = m_entries.size();
        m_entries.push_back({n, kind, control});
    }

    // Gathers both sides by name. An empty text in the declaration means "not given", here and in
    // the checks below, so its pointers must never be null.
    void declare()
    {
        for (const DatasetDeclaration& d : m_declaration.datasets) {
            add(d.name, MemberKind::Query);
            if (*d.update)
                add(d.update, MemberKind::Update);
        }
        for (const DataSourceDeclaration& s : m_declaration.dataSources)
            add(s.name, MemberKind::DataSource);
        // A control without a name needs no member and is not entered; it is still made and laid
        // out, but nothing can refer to it.
        for (const ControlDeclaration& c : m_declaration.controls)
            if (*c.name)
                add(c.name, MemberKind::Widget, &c);
        for (const HandlerDeclaration& h : m_declaration.handlers)
            add(h.handler, MemberKind::Handler);
        for (std::size_t i = 0; i < m_members.size(); ++i)
            if (!m_memberAt.emplace(m_members[i].name, i).second)
                fail(QStringLiteral("o membro ") + quoted(m_members[i].name) + QStringLiteral(" está ligado duas vezes"));
    }

    // Each name of the declaration with its member and each member with its name:
    // a name written differently in the two shows on both sides.
    void match() const
    {
        // Both lists are complete before anything is thrown, so one message shows all the
        // unmatched names.
        QStringList withoutMember;
        QStringList withoutEntry;
        for (const Entry& e : m_entries)
            if (!m_memberAt.contains(e.name))
                withoutMember << e.name;
        for (const BoundMember& m : m_members)
            if (!m_entryAt.contains(m.name))
                withoutEntry << m.name;
        QStringList why;
        if (!withoutMember.isEmpty())
            why << quotedList(withoutMember) + QStringLiteral(" da declaração sem membro");
        if (!withoutEntry.isEmpty())
            why << QStringLiteral("membro ") + quotedList(withoutEntry) + QStringLiteral(" sem declaração");
        if (!why.isEmpty())
            fail(why.join(QStringLiteral("; ")));
        // Reached only when the names agree on both sides, so the look-up of the member can't
        // fail.
        for (const Entry& e : m_entries) {
            const BoundMember& m = m_members[m_memberAt.at(e.name)];
            if (m.kind != e.kind)
                fail(quoted(e.name) + QStringLiteral(" é declarado ") + kindName(e.kind) + QStringLiteral(" e o membro é ")
                     + m.type);
            // The member may be a pointer to a base of the class the control is made with, not to
            // a derived one: a QWidget* can hold a button, but a member of a more special class
            // than the control's is refused.
            if (e.control && !classOf(e.control->kind).inherits(m.widgetClass))
                fail(quoted(e.name) + QStringLiteral(" é declarado ") + QString::fromLatin1(classOf(e.control->kind).className())
                     + QStringLiteral(" e o membro é ") + m.type + QLatin1Char('*'));
        }
    }

    // Null both for an unknown name and for one that is no control, so callers need a single test.
    // It sees the whole declaration, whatever the order.
    [[nodiscard]] const ControlDeclaration* control(const char* name) const
    {
        const auto at = m_entryAt.find(u8(name));
        return at == m_entryAt.end() ? nullptr : m_entries[at->second].control;
    }
    [[nodiscard]] bool isKind(const char* name, MemberKind kind) const
    {
        const auto at = m_entryAt.find(u8(name));
        return at != m_entryAt.end() && m_entries[at->second].kind == kind;
    }
    // A source may also come from outside the form, given to the builder under a name; those have
    // no entry here.
    [[nodiscard]] bool isDataSource(const char* name) const
    {
        if (isKind(name, MemberKind::DataSource))
            return true;
        for (const auto& [given, source] : m_outside)
            if (given == u8(name))
                return true;
        return false;
    }

    // The container from outside given under this name, null when there is none.
    [[nodiscard]] QWidget* into(const char* name) const
    {
        for (const auto& [given, container] : m_into)
            if (given == u8(name))
                return container;
        return nullptr;
    }

    // Lets a throwaway query read the SQL and asks it for each name of a list separated by
    // semicolons: "EMPRESA;FILIAL" looks for two parameters, an empty list for none. The last
    // argument says in the message what role the name plays.
    void parameters(const DatasetDeclaration& d, const char* names, const char* what) const
    {
        TQuery probe;
        probe.SQL.SetText(u8(d.sql));
        for (const QString& p : u8(names).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!probe.FindParam(p))
                fail(QStringLiteral("o ") + QString::fromUtf8(what) + QStringLiteral(" :") + p + QStringLiteral(" de ")
                     + quoted(u8(d.name)) + QStringLiteral(" não está na sua SQL"));
    }

    // Every name the entries refer to stands for what they take it to be.
    void structure() const
    {
        for (const DatasetDeclaration& d : m_declaration.datasets) {
            parameters(d, d.params, "parâmetro");
            parameters(d, d.linkFields, "campo de ligação");
            // build() copies these statements only into an update object; without one they would
            // be dropped in silence.
            if (!*d.update && (*d.insertSql || *d.modifySql || *d.deleteSql))
                fail(quoted(u8(d.name)) + QStringLiteral(" tem instruções de atualização sem objeto de atualização"));
            if (*d.master && !isDataSource(d.master))
                fail(QStringLiteral("o mestre ") + quoted(u8(d.master)) + QStringLiteral(" de ") + quoted(u8(d.name))
                     + QStringLiteral(" não é uma fonte de dados"));
        }
        for (const DataSourceDeclaration& s : m_declaration.dataSources)
            if (!isKind(s.dataset, MemberKind::Query))
                fail(QStringLiteral("a consulta ") + quoted(u8(s.dataset)) + QStringLiteral(" de ") + quoted(u8(s.name))
                     + QStringLiteral(" não está declarada"));
        // Used as a set; the numbers mean nothing.
        std::map<QString, int> before;  // controls declared so far
        for (const ControlDeclaration& c : m_declaration.controls) {
            const QString name = u8(c.name);
            if (*c.parent) {
                // A parent counts only if declared earlier, because build() makes the controls in
                // order and needs the parent's widget at once. Failing that, a container from
                // outside may serve.
                const ControlDeclaration* parent = before.contains(u8(c.parent)) ? control(c.parent) : nullptr;
                QWidget* given = into(c.parent);
                // A page goes into a page control and nothing else does so from outside: for a
                // given container, "is a page" and "is a QTabWidget" must both be true or both
                // false. Other controls need a declared parent that is a container.
                const bool fits = parent ? (c.kind == Kind::Page ? parent->kind == Kind::PageControl : isContainer(parent->kind))
                                  : given && (c.kind == Kind::Page) == bool(qobject_cast<QTabWidget*>(given));
                if (!fits)
                    fail(QStringLiteral("o pai ") + quoted(u8(c.parent)) + QStringLiteral(" de ") + quoted(name)
                         + QStringLiteral(" não é uma página nem um painel declarado antes dele"));
            } else if (c.kind == Kind::Page) {
                // Without a parent a page would fall to the form itself, which build() would then
                // cast to a QTabWidget.
                fail(QStringLiteral("a página ") + quoted(name) + QStringLiteral(" não está num PageControl"));
            }
            if (*c.dataSource && !isDataSource(c.dataSource))
                fail(QStringLiteral("a fonte de dados ") + quoted(u8(c.dataSource)) + QStringLiteral(" de ") + quoted(name)
                     + QStringLiteral(" não está declarada"));
            // The button may be declared after the control it serves, since build() joins the two
            // once all the widgets exist.
            if (*c.lookup && !(control(c.lookup) && control(c.lookup)->kind == Kind::LookupButton))
                fail(quoted(u8(c.lookup)) + QStringLiteral(", a pesquisa de ") + quoted(name)
                     + QStringLiteral(", não é um botão de pesquisa declarado"));
            if (*c.menuOf && !control(c.menuOf))
                fail(QStringLiteral("a lista ") + quoted(u8(c.menuOf)) + QStringLiteral(" do menu de ") + quoted(name)
                     + QStringLiteral(" não está declarada"));
            // This rule follows the state of a dataset through the control's data source, and
            // build() uses the data control without testing it for null.
            if (c.readOnly == ReadOnlyRule::UnlessInserting && !(isDataAware(c.kind) && *c.dataSource))
                fail(quoted(name) + QStringLiteral(" só é somente leitura fora da inclusão se mostra um campo"));
            if (*c.name)
                before[name] = 0;
        }
        for (const ColumnDeclaration& col : m_declaration.columns)
            if (!(control(col.grid) && isGrid(control(col.grid)->kind)))
                fail(QStringLiteral("a grade ") + quoted(u8(col.grid)) + QStringLiteral(" da coluna ") + quoted(u8(col.field))
                     + QStringLiteral(" não está declarada"));
        // Pairs of control and event already taken, to find a second handler; the mapped value is
        // not used.
        std::map<std::pair<QString, int>, int> handled;
        for (const HandlerDeclaration& h : m_declaration.handlers)
            handler(h, handled);
        std::map<QString, int> lists;
        for (const SatelliteDeclaration& s : m_declaration.satellites)
            satellite(s, lists);
    }

    // Checks one satellite list; lists holds the datasets seen so far, as each may be declared as
    // a list once.
    void satellite(const SatelliteDeclaration& s, std::map<QString, int>& lists) const
    {
        const QString list = quoted(u8(s.dataset));
        // The declaration itself is needed, not just its entry, because the key check below reads
        // its SQL.
        const auto dataset = std::find_if(m_declaration.datasets.begin(), m_declaration.datasets.end(),
                                          [&s](const DatasetDeclaration& d) { return u8(d.name) == u8(s.dataset); });
        if (dataset == m_declaration.datasets.end())
            fail(QStringLiteral("a lista ") + list + QStringLiteral(" não é uma consulta declarada"));
        if (!lists.emplace(u8(s.dataset), 0).second)
            fail(QStringLiteral("a lista ") + list + QStringLiteral(" está declarada duas vezes"));
        // True when exactly one of the two is given: both or neither pass.
        if (!*s.key != !*s.sequence)
            fail(QStringLiteral("a lista ") + list
                 + QStringLiteral(" declara a chave sem a sequência ou a sequência sem a chave"));
        if (*s.sequence) {
            try {
                (void)CheckedIdentifier(u8(s.sequence));
            } catch (const Exception& e) {
                // The identifier check throws its own exception; it is turned into a declaration
                // fault that names the screen and the list.
                fail(QStringLiteral("a sequência de ") + list + QStringLiteral(": ") + e.Message());
            }
        }
        if (*s.master && !isDataSource(s.master))
            fail(QStringLiteral("o registro ") + quoted(u8(s.master)) + QStringLiteral(" da lista ") + list
                 + QStringLiteral(" não é uma fonte de dados"));
        if (*s.master && !*s.masterKey)
            fail(QStringLiteral("a lista ") + list + QStringLiteral(" tem registro sem a coluna da sua chave"));
        // Without a master source the record's key has to come from a parameter of the list's SQL.
        // The text may be that name alone or a column and the name: "PEDIDO=NUMERO" has its sign
        // at 6, so the name starts at 7 and NUMERO is looked for.
        if (!*s.master && *s.masterKey) {
            const QByteArray key(s.masterKey);
            const qsizetype equals = key.indexOf('=');
            parameters(*dataset, (equals < 0 ? key : key.mid(equals + 1)).constData(),
                       "parâmetro da chave do registro");
        }
        // The two sides differ when the question has a "%1" with no field to fill it, or a field
        // with no place to go.
        if (QString::fromUtf8(s.confirmDelete).contains(QStringLiteral("%1")) != bool(*s.confirmField))
            fail(QStringLiteral("a pergunta de exclusão de ") + list
                 + QStringLiteral(" e o seu campo vêm juntos: \"%1\" na pergunta, o campo que toma o lugar"));
    }

    void handler(const HandlerDeclaration& h, std::map<std::pair<QString, int>, int>& handled) const
    {
        const QString target = u8(h.control);
        const QString event = quoted(target) + QLatin1Char('.') + eventName(h.event);
        const ControlDeclaration* c = control(h.control);
        // Dataset events need a query, Click a button, Exit a control that shows a field, and the
        // remaining ones a grid. The casts in build() that attach the handlers depend on exactly
        // this split.
        const bool fits = isDatasetEvent(h.event) ? isKind(h.control, MemberKind::Query)
                          : h.event == Event::Click ? c && isButton(c->kind)
                          : h.event == Event::Exit  ? c && isDataAware(c->kind)
                                                    : c && isGrid(c->kind);
        if (!fits)
            fail(QStringLiteral("o evento ") + event + QStringLiteral(" de ") + quoted(u8(h.handler))
                 + QStringLiteral(" não é de um componente declarado que o tenha"));
        // A hook holds one function, so a second handler would replace the first. Different events
        // of the same control are separate keys.
        if (!handled.emplace(std::pair(target, int(h.event)), 0).second)
            fail(QStringLiteral("o evento ") + event + QStringLiteral(" tem dois manipuladores"));
        // Bits the handler wants and the event lacks: one taking sender and column on a Click
        // leaves the column bit over and is refused. Taking less than the event gives is fine.
        const BoundMember& m = member(h.handler);
        if (m.takes & ~supplied(h.event))
            fail(QStringLiteral("o manipulador ") + quoted(m.name) + QStringLiteral(" pede o que o evento ") + event
                 + QStringLiteral(" não dá"));
    }

    const FormDeclaration& m_declaration;
    const std::vector<BoundMember>& m_members;
    const std::vector<std::pair<QString, TDataSource*>>& m_outside;
    const std::vector<std::pair<QString, QWidget*>>& m_into;
    QString m_screen;
    std::vector<Entry> m_entries;
    // Name to position in m_entries, a position rather than a pointer because the vector may move
    // its elements while it grows.
    std::map<QString, std::size_t> m_entryAt;
    std::map<QString, std::size_t> m_memberAt;
};

}  // namespace

// Call it once the members are bound. A faulty declaration throws before the form or its queries
// are changed.
void FormBuilder::build(QWidget& form, const std::vector<BoundMember>& members)
{
    Check check(m_declaration, members, m_outside, m_into, QString::fromLatin1(form.metaObject()->className()));
    check.run();
    // The casts on what this returns are unchecked; they hold because match() compared the kind of
    // each name with its member's.
    const auto object = [&](const char* name) { return check.member(name).object; };

    // Starts with the sources from outside; a declared one of the same name takes the place of the
    // outside one.
    std::map<QString, TDataSource*> sources(m_outside.begin(), m_outside.end());
    // All the sources go before the datasets, since a dataset's master may be any of them, even
    // one declared further down.
    for (const DataSourceDeclaration& s : m_declaration.dataSources) {
        auto* source = static_cast<TDataSource*>(object(s.name));
        source->SetDataSet(static_cast<TQuery*>(object(s.dataset)));
        sources[u8(s.name)] = source;
    }
    for (const DatasetDeclaration& d : m_declaration.datasets) {
        auto& query = *static_cast<TQuery*>(object(d.name));
        query.Owner = &form;
        query.SQL.SetText(u8(d.sql));
        query.CachedUpdates = d.cachedUpdates;
        if (*d.update) {
            auto& update = *static_cast<TUpdateSQL*>(object(d.update));
            update.InsertSQL.SetText(u8(d.insertSql));
            update.ModifySQL.SetText(u8(d.modifySql));
            update.DeleteSQL.SetText(u8(d.deleteSql));
            query.UpdateObject = &update;
        }
        if (*d.master)
            query.SetDataSource(sources.at(u8(d.master)));
    }

    if (*m_declaration.name)
        form.setObjectName(u8(m_declaration.name));
    if (*m_declaration.caption)
        form.setWindowTitle(u8(m_declaration.caption));
    // Begins with the outside containers, so a parent is found the same way whether it was
    // declared or given.
    std::map<QString, QWidget*> widgets(m_into.begin(), m_into.end());
    std::map<QWidget*, std::vector<LaidControl>> children;
    std::vector<QWidget*> containers;  // in the order declared, parents before their controls
    // Whether a container lays its controls out as a grid. The form and outside containers are
    // never entered, so reading them below gives false.
    std::map<QWidget*, bool> grids;
    for (const ControlDeclaration& c : m_declaration.controls) {
        QWidget* parent = *c.parent ? widgets.at(u8(c.parent)) : &form;
        QWidget* widget = makeControl(c, parent);
        grids[widget] = c.grid;
        // A page is placed by its tab widget and takes no part in a layout, so it isn't added to
        // the children.
        if (c.kind == Kind::Page)
            static_cast<QTabWidget*>(parent)->addTab(widget, u8(c.caption));
        else
            children[parent].push_back({&c, widget});
        // A container enters with its first child. An inner panel is itself a child of its parent,
        // so the parent is already in the list when the panel's own controls come.
        if (std::find(containers.begin(), containers.end(), parent) == containers.end())
            containers.push_back(parent);
        if (*c.name) {
            widgets[u8(c.name)] = widget;
            check.member(c.name).store(widget);
        }
        auto* data = dynamic_cast<TDataControl*>(widget);
        auto* grid = dynamic_cast<TGridView*>(widget);
        if (*c.dataSource) {
            if (data) {
                data->SetDataSource(sources.at(u8(c.dataSource)));
                data->SetDataField(u8(c.field));
            } else if (grid) {
                grid->SetDataSource(sources.at(u8(c.dataSource)));
            }
        }
        // What is neither a data control nor a grid has no read-only state to set and is disabled
        // instead.
        if (c.readOnly == ReadOnlyRule::Always) {
            if (data)
                data->SetReadOnly(true);
            else if (grid)
                grid->SetReadOnly(true);
            else
                widget->setEnabled(false);
        } else if (c.readOnly == ReadOnlyRule::UnlessInserting) {
            (new TypedWhileInserting(*data))->SetDataSource(data->DataSource());
        }
    }
    // Null when the form has no layout or one that is not a box; layOut() gets it for the form
    // alone.
    auto* formLayout = qobject_cast<QBoxLayout*>(form.layout());
    // The inner containers first: a row holding a panel that fills its
    // height fills the parent's.
    for (auto at = containers.rbegin(); at != containers.rend(); ++at)
        if (const auto laid = children.find(*at); laid != children.end())
            layOut(**at, laid->second, *at == &form ? formLayout : nullptr, grids[*at]);

    for (const ColumnDeclaration& col : m_declaration.columns) {
        QWidget* grid = widgets.at(u8(col.grid));
        TGridViewColumn* column = nullptr;
        // The two grid classes are told apart here; what is not a TDBGrid must be the other, as
        // the check let only grids have columns.
        if (auto* plain = qobject_cast<TDBGrid*>(grid))
            column = &plain->AddColumn(u8(col.field), u8(col.caption), col.width);
        else
            column = &static_cast<TcxGridDBTableView*>(grid)->AddColumn(u8(col.field), u8(col.caption), col.width);
        column->DisplayFormat = u8(col.format);
        if (*col.checkValues)
            column->CheckValues = u8(col.checkValues);
        if (col.ellipsis)
            column->ButtonStyle = cbsEllipsis;
    }
    // A second pass, because a look-up button or a list may be declared after the control that
    // names it.
    for (const ControlDeclaration& c : m_declaration.controls) {
        if (*c.lookup)
            static_cast<LookupButton*>(widgets.at(u8(c.lookup)))->OpensFrom(widgets.at(u8(c.name)));
        if (*c.menuOf) {
            auto* button = static_cast<QAbstractButton*>(widgets.at(u8(c.name)));
            QWidget* list = widgets.at(u8(c.menuOf));
            // Makes Qt show the list's own actions as its context menu, so items appear in the
            // order they are added, which is the order of the controls.
            list->setContextMenuPolicy(Qt::ActionsContextMenu);
            if (c.separatorBefore) {
                auto* separator = new QAction(list);
                separator->setSeparator(true);
                list->addAction(separator);
            }
            // The button's caption without its mnemonic mark: "E&xcluir" becomes "Excluir".
            auto* item = new QAction(button->text().remove(QLatin1Char('&')), list);
            // Several keys may be given, separated by semicolons: "Ins;Ctrl+N" makes either one
            // trigger the item.
            QList<QKeySequence> keys;
            for (const QString& key : u8(c.shortcut).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                keys << QKeySequence::fromString(key, QKeySequence::PortableText);
            item->setShortcuts(keys);
            // The keys act only while the list has the focus, so two lists of one form can use the
            // same ones.
            item->setShortcutContext(Qt::WidgetShortcut);
            // Goes through the button's click, so menu, key and button run the same handler. The
            // item itself is not disabled with the button; it then does nothing.
            QObject::connect(item, &QAction::triggered, button, [button] {
                if (button->isEnabled())
                    button->click();
            });
            list->addAction(item);
        }
    }

    for (const HandlerDeclaration& h : m_declaration.handlers) {
        // Copied into each hook below, since the hooks run long after this function has returned.
        const std::function<void(const EventArgs&)> call = check.member(h.handler).call;
        // A dataset's handler gets the query alone; the sender and the column keep their defaults.
        if (isDatasetEvent(h.event)) {
            hookOf(*static_cast<TQuery*>(object(h.control)), h.event) = [call](TQuery& q) { call({.dataSet = &q}); };
            continue;
        }
        QWidget* widget = widgets.at(u8(h.control));
        switch (h.event) {
        case Event::Click:
            ConnectHandler(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, &form,
                           [call, widget] { call({.sender = widget}); });
            break;
        case Event::Exit:
            dynamic_cast<TDataControl*>(widget)->OnExit = [call](QObject* sender) { call({.sender = sender}); };
            break;
        case Event::DblClick:
            static_cast<TGridView*>(widget)->OnDblClick = [call, widget] { call({.sender = widget}); };
            break;
        case Event::EditButtonClick:
            static_cast<TGridView*>(widget)->OnEditButtonClick = [call, widget](TGridViewColumn& column) {
                call({.sender = widget, .column = &column});
            };
            break;
        // TitleClick is what remains: dataset events left the loop above, and the other control
        // events have their cases.
        default:
            static_cast<TGridView*>(widget)->OnHeaderClick = [call, widget](TGridViewColumn& column) {
                call({.sender = widget, .column = &column});
            };
            break;
        }
    }
    // After the screen's own hooks, which run after the list's.
    for (const SatelliteDeclaration& s : m_declaration.satellites)
        InstallSatellite(s, *static_cast<TQuery*>(object(s.dataset)), *s.master ? sources.at(u8(s.master)) : nullptr);
}

}  // namespace zelva::forms
