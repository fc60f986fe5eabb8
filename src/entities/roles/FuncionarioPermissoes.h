#pragma once

#include <span>
#include <vector>

#include <QString>
#include <QStringList>

namespace zelva {

// The rights of a database user, as columns of its employee row: the check
// boxes of the tab "Permissões" in the order of the form, their page and
// caption, the values a ticked and an unticked box store, and the value a
// new employee row takes. Screens of every subsystem read these columns,
// so this table is their one description: the boxes, the insert defaults
// and the update statement are all made from it.
struct PermissaoFuncionario {
    const char* pagina;
    const char* legenda;
    const char* coluna;
    const char* padrao;
    const char* valores = "1;0";
};

// A radio group of the tab: one mode column and the value a new row takes;
// 'N' in a mode column matches no item, the right not granted.
struct ModoPermissao {
    const char* pagina;
    const char* legenda;
    const char* coluna;
    const char* itens;
    const char* valores;
    const char* padrao;
};

[[nodiscard]] std::span<const PermissaoFuncionario> PermissoesFuncionario();
[[nodiscard]] std::span<const ModoPermissao> ModosPermissao();
// Flags the row keeps without a control on the form, 0 on a new row and
// written back as they are.
[[nodiscard]] std::span<const char* const> PermissoesSemControle();
// The pages of the tab, in their order.
[[nodiscard]] QStringList PaginasPermissao();

// A column and the value a new employee row gives it.
struct PadraoPermissao {
    QString coluna;
    QString valor;
};
// Every flag, mode and kept flag with its default, in the table's order.
[[nodiscard]] std::vector<PadraoPermissao> PadroesPermissao();

// A flag that grants others: while it is 0 the others are cleared before
// the row is written.
struct PermissaoDependente {
    const char* coluna;
    const char* dependentes;  // ';'-separated
};
[[nodiscard]] std::span<const PermissaoDependente> PermissoesDependentes();

// The caption of "Permite alterar Romaneio já Integrado" for the company's
// export layout (ZELVA_VEN.PARAMETROS.LAYOUT_EXPORTACAO_DADOS).
[[nodiscard]] QString LegendaRomaneioIntegrado(int layoutExportacao);

}  // namespace zelva
