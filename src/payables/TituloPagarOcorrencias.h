#pragma once

#include <QObject>

#include "platform/database/Query.h"

class QAction;

namespace zelva {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;

// The tab "Ocorrências" of the payable-title editor: adding
// and deleting occurrences through their dialog, the rules of their post
// and delete, and the reload of the title from the database afterwards.
//
// The reload puts the fresh row into the list's cache and lets the cache
// take it as stored, writing nothing and committing nothing: no row goes
// into ZELVA.CLAUSULA_IN, and whatever else the session has under way in
// its transaction stays under way.
class OcorrenciasTitulo : public QObject {
    Q_OBJECT
public:
    OcorrenciasTitulo(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista, TF_Titulo_Pagar_Detalhe_Ocorrencia& dialogo);
    ~OcorrenciasTitulo() override;

    TUpdateSQL Upd_HistoricoOcorrencia;
    QAction* Adiciona2;  // Insert
    QAction* Exclui2;    // Ctrl+Delete

    void b_add_ocorrenciaClick();
    void b_del_ocorrenciaClick();
    void RecarregaTituloPagar();

    void Q_HistoricoOcorrenciaAfterInsert(TQuery& q);
    void Q_HistoricoOcorrenciaBeforePost(TQuery& q);
    void Q_HistoricoOcorrenciaAfterPost(TQuery& q);
    void Q_HistoricoOcorrenciaBeforeDelete(TQuery& q);

private:
    [[nodiscard]] TQuery& titulo() const;
    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] bool devolucao() const;
    // Saves a title in edit without a settlement (or one being inserted)
    // and leaves it in edit.
    void gravaTitulo(bool tambemInsercao);
    void reabreOcorrencias();

    TF_Titulo_Pagar_Detalhe& m_editor;
    TF_Titulo_Pagar& m_lista;
    TF_Titulo_Pagar_Detalhe_Ocorrencia& m_dialogo;
};

}  // namespace zelva
