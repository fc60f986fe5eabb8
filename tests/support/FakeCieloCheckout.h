#pragma once

#include <QString>

#include "support/FakeHttpServer.h"

namespace zelva::test {

// The card checkout of the tests' own, on a fake web server on 127.0.0.1:
// the script below gives a database the checkout's API row (id 9500, its
// token valid until 2099) pointing at the server and a resource per
// operation, each at a path of its own name ("/api/public/v1/CapturarTransacao"),
// and a collection kind (9500) that pays through it. A test scripts the
// answers on server() and reads the requests it got.
class FakeCieloCheckout {
public:
    FakeCieloCheckout() = default;

    [[nodiscard]] FakeHttpServer& server() { return m_server; }
    // The rows above, with the server's address.
    [[nodiscard]] QString script() const
    {
        QString sql =
            QStringLiteral(
                "INSERT INTO ZELVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, TOKEN, "
                "VALIDADE_TOKEN) VALUES (9500, 'CieloCheckout', '%1/', 'cliente-teste', 's3gr3do-checkout', "
                "'tok-guardado', TO_DATE('31/12/2099', 'DD/MM/YYYY'));\n"
                "INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
                "TIPO_INTEGRACAO_API, ID_INTEGRACAO_API) VALUES (9500, 'Cartão pelo checkout', 'CT', 1, 9500);\n")
                .arg(m_server.url(QStringLiteral("/api/public/v1")));
        int id = 9500;
        for (const char* recurso : {"CriarLinkPagamento", "AtualizarLinkPagamento", "ConsultarLinkPagamento",
                                    "ExcluirLinkPagamento", "CapturarTransacao", "CancelarTransacao",
                                    "ConsultarPagamentoCheckoutOrderNumber", "ConsultarPagamentoIDLink", "Token"})
            sql += QStringLiteral(
                       "INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                       "NOME_RECURSO, STORED_PROCEDURE) VALUES (%1, 9500, '%2', '%2');\n")
                       .arg(id++)
                       .arg(QString::fromLatin1(recurso));
        return sql;
    }

private:
    FakeHttpServer m_server;
};

}  // namespace zelva::test
