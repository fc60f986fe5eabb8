#pragma once

#include <QString>
#include <QStringList>

namespace zelva {
class TQuery;
}

namespace zelva::edoc {

// What the manager of a note hands back: the note, its TX2 lines while it
// is built (empty in the value gerenciarNFe returns), its access key, the
// emission mode and the situation when the screen closed.
struct TNFe {
    int id_nota = 0;
    QStringList NFe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// The interface every screen that manages fiscal documents talks to; the
// factory (GerenciadorEdoc.h) gives the document-server manager or the
// component-kit manager behind it, and the caller never learns which. Both
// publish the operations in this order: callers built against the table
// call them by their place in it.
class IImplementsEdoc {
public:
    static constexpr const char* kIdentificador = "{1851FACA-EBFC-4AA1-AF01-9E543CEF22BA}";

    virtual ~IImplementsEdoc() = default;

    // Stores the invoicing-date control for the sends that follow.
    virtual void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                                  int pCodigoEmpresa) = 0;
    virtual void gerenciarRomaneio() = 0;
    virtual void gerenciarCTe() = 0;
    virtual void gerenciarMDFe() = 0;
    virtual void gerenciarViagem() = 0;
    // The service notes listed in ZELVA.CLAUSULA_IN under this key.
    virtual void gerenciarNFSe(int id_nota_fiscal) = 0;
    virtual void gerenciarOrdemCompra(int id_ordem_compra) = 0;
    // Opens the NF-e page on the note and gives its final situation.
    virtual TNFe gerenciarNFe(int id_nota_fiscal) = 0;
    virtual void fncSetIdentificador(const QString& pIdentificador) = 0;
    virtual void fncSetEmitenteCTe(double pEmitente) = 0;
    // The marked documents of the visible page, put into the IN-clause list
    // under key 1, and the selection query reopened on them.
    virtual TQuery& selecionarNFe() = 0;
    virtual TQuery& selecionarCTe() = 0;
};

}  // namespace zelva::edoc
