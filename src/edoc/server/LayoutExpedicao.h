#pragma once

#include <functional>

#include <QString>
#include <QVariant>

#include "edoc/common/LogManager.h"

namespace zelva {
class TQuery;
}

// The expedition file of an authorised note: the boxes the bar-code reader
// shipped to the customer, written in the customer's layout and queued by
// e-mail to each of its invoice addresses.
namespace zelva::edoc {

class TLayoutExpedicao {
public:
    explicit TLayoutExpedicao(TLogManager& log);

    // The order number the e-mail's "<NUMERO_PEDIDO>" stands for: the
    // manager's current loading-list row.
    std::function<QVariant()> numeroPedido;
    // Where the files are written before they are queued; the private
    // temporary folder unless set.
    QString pasta;

    // 1 when the last note's file was produced, 0 after a logged problem.
    int FcontrolaExibicaoMSGExpedicao = 0;
    // The e-mail's auto text was found.
    bool vExisteAutoTexto = false;

    // The step after authorisation over the notes of the query (its
    // NUMERO_DOCUMENTO, CODIGO_EMPRESA, NOME_DEST, ID_NOTA_FISCAL and
    // ID_ENTIDADE_DEST), from its first row.
    void enviarArquivosExpedicao(TQuery& query);

    // `campos` is the opened field list of the layout (CAMPO, DESCRICAO,
    // FORMATO in their order).
    void enviarArquivoLayoutExpedicao(TQuery& campos, const QString& numero_documento, const QVariant& codigo_empresa,
                                      const QString& nome_dest, double id_layout, double id_nota_fiscal,
                                      double id_entidade_dest);

    // Queues one e-mail with the file attached; false after a logged failure.
    bool enviarEmailLayoutExpedicao(const QString& arquivo, const QString& destinatario, const QVariant& codigo_empresa,
                                    const QString& numero_documento, const QString& chave);

private:
    void escreverArquivo(TQuery& dados, const QString& tipo, double id_layout, const QString& arquivo);

    TLogManager& m_log;
    QString m_campoAtual;
};

// The layout's fields as the file's query reads them, in their order: only
// fields of the available-field list.
void abrirCamposLayout(TQuery& campos, double id_layout);

// The statement of a note's shipped data with one column per layout field,
// named by the field's caption. A field name that is not a plain column
// name, or a caption that could leave its quotes, raises.
QString sqlDadosLayout(TQuery& campos, QString& campoAtual);

// The extension of a layout's file type: ".txt", ".json" or ".csv"; empty
// for a letter of no type.
QString extensaoLayout(const QString& tipo);

void gravarArquivoJson(TQuery& dados, double id_layout, const QString& arquivo, QString& campoAtual);
void gravarArquivoCsv(TQuery& dados, double id_layout, const QString& arquivo, QString& campoAtual);

}  // namespace zelva::edoc
