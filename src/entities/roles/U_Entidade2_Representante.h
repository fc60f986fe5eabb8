#pragma once

#include <memory>

#include "entities/roles/U_Entidade2_Papeis.h"

class QTabWidget;

namespace zelva {

class TF_Entidade2_Representante_Detalhe_Regiao;
class TF_Entidade2_Representante_Detalhe_Linha;
class TF_Entidade2_Representante_Detalhe_Especie_Cobranca;
class TF_Entidade2_Representante_Detalhe_Suplente;

// The sales agent (representative) of the entity open in the entity
// detail: its ZELVA_FIN.REPRESENTANTE row (qryRepresentante) and the lists
// kept per agent, each edited a row at a time in its own dialog: sales
// regions by sector, product lines, kinds of charge, substitutes and
// commission criteria. The lists are cached; their dialogs write them.
// While it exists it is F_Entidade2_Representante.
class TF_Entidade2_Representante : public TF_Entidade2_Papel {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante(QWidget* parent = nullptr);
    ~TF_Entidade2_Representante() override;

    TQuery qryRepresentante;
    TDataSource DS_Representante;
    TQuery Q_Setor;
    TDataSource DS_Setor;
    TQuery Q_Regiao_Venda;
    TUpdateSQL UPD_Regiao_Venda;
    TDataSource DS_Regiao_Venda;
    TQuery Q_Linha;
    TUpdateSQL UPD_Linha;
    TDataSource DS_Linha;
    TQuery Q_Especie_Pagamento;
    TUpdateSQL UPD_Especie_Pagamento;
    TDataSource DS_Especie_Pagamento;
    TQuery Q_Suplente;
    TUpdateSQL UPD_Suplente;
    TDataSource DS_Suplente;
    TQuery Q_PagamentoComissao;
    TUpdateSQL UPD_PagamentoComissao;
    TDataSource DS_PagamentoComissao;

    QTabWidget* PageControl1;
    TDBGrid* dbgSetor;
    TDBGrid* dbgRegiao;
    QToolButton* b_add_regiao;
    TDBGrid* dbgLinha;
    QToolButton* b_add_linha;
    QToolButton* b_mod_linha;
    TDBGrid* dbgEspecie;
    QToolButton* b_add_especie;
    QToolButton* b_mod_especie;
    TDBGrid* dbgSuplente;
    QToolButton* b_add_suplente;
    QToolButton* b_mod_suplente;
    QToolButton* b_del_suplente;
    TDBGrid* dbgComissao;
    QToolButton* b_add_comissao;
    QToolButton* b_mod_comissao;
    QToolButton* b_del_comissao;
    QToolButton* b_adiciona_cliente;

    // The agent's code (CODIGO_REPRESENTANTE), 0 before its row exists.
    [[nodiscard]] double CodigoRepresentante();
    void b_add_regiaoClick();
    void b_add_linhaClick();
    void b_mod_linhaClick();
    void b_add_especieClick();
    void b_mod_especieClick();
    void b_add_suplenteClick();
    void b_mod_suplenteClick();
    void b_del_suplenteClick();
    void b_add_comissaoClick();
    void b_mod_comissaoClick();
    void b_del_comissaoClick();
    void b_adiciona_clienteClick();
    // Reads the lists again for the agent.
    void AbreListas();

    // The checks before a row is posted: a refusal is told and stops the
    // post silently.
    void Q_Regiao_VendaBeforePost(TQuery& DataSet);
    void Q_LinhaBeforePost(TQuery& DataSet);
    void Q_Especie_PagamentoBeforePost(TQuery& DataSet);
    void Q_PagamentoComissaoBeforePost(TQuery& DataSet);

    // Made with the form and kept: the dialogs of four lists.
    std::unique_ptr<TF_Entidade2_Representante_Detalhe_Regiao> F_Regiao;
    std::unique_ptr<TF_Entidade2_Representante_Detalhe_Linha> F_Linha;
    std::unique_ptr<TF_Entidade2_Representante_Detalhe_Especie_Cobranca> F_Especie_Cobranca;
    std::unique_ptr<TF_Entidade2_Representante_Detalhe_Suplente> F_Suplente;

protected:
    void gravaLinhaPapel() override;

private:
    void defineListas();
    void montaAbas();
    // The agent's row written first when the entity has none yet, so that
    // a list's rows carry its code.
    void garanteRepresentante();
    void abreRegioes();
};

extern TF_Entidade2_Representante* F_Entidade2_Representante;

}  // namespace zelva
