#pragma once

#include <QString>
#include <QStringList>

// The user's choice of printing through the document server, and on which
// of the company's printers: one row of ZELVA.USUARIO_PREFERENCIAS per
// user entity, the entity of the employee whose user name is the session's.
namespace zelva::edoc {

// The session user's row, read by every screen that prints through the
// server.
inline constexpr const char* kSqlPreferenciasUsuario =
    "SELECT P.ID_USUARIO_PREFERENCIAS, P.UTILIZA_IMPRESSAO_EDOC, P.IMPRESSORA, P.ID_ENTIDADE\n"
    "  FROM ZELVA.USUARIO_PREFERENCIAS P\n"
    " WHERE P.ID_ENTIDADE = (SELECT MAX(F.ID_ENTIDADE) FROM ZELVA_RH.FUNCIONARIO F\n"
    "                         WHERE UPPER(F.USERNAME) = TRIM(USER))";

// The entity of the session user's employee record; 0 when there is none.
[[nodiscard]] double entidadeUsuarioPreferencias();

// The printers of the company's ';'-separated list as the combo shows them:
// each trimmed name that is not empty, in order, and the one to select
// (the saved printer, else the first; -1 with no printer).
struct ImpressorasEdoc {
    QStringList nomes;
    int selecionada = -1;
};
[[nodiscard]] ImpressorasEdoc listaImpressorasEdoc(const QString& lista, const QString& impressora);

}  // namespace zelva::edoc
