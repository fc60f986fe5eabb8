#pragma once

#include <functional>

#include <QString>

#include "edoc/common/RetornoManager.h"

// The document server's answer lines read into the shared answer record.
// A document answer has one line per document, its fields separated by
// the company's delimiter in the order of the request's Campos list.
namespace zelva::edoc {

// The manager page an answer is read for: the MDF-e page reads closing
// date and protocol after the twelfth field, the CT-e page's XML ends at
// "</cteProc>", the NFS-e page keeps the situation letter as its
// description.
enum class PaginaEdoc { NFe, CTe, MDFe, NFSe };

// The name of a situation letter (ZELVA_NFE.DESCRICAO_SITUACAO).
using DescricaoSituacao = std::function<QString(const QString& letra)>;

// One answer line: protocol, key (and from it its check digit, emission
// type and model), status code and reason, the server's situation as a
// letter, e-mail flag and addressees, dates, number, series, cancellation
// protocol, then the processed XML (or, on the MDF-e page, the closing
// date and protocol). A field past the end of the line stays empty. Any
// failure is raised again under "Atenção! O Manager eDoc encontrou
// problemas com este documento! Verifique! ".
[[nodiscard]] TRetornoManager LerRetornoManager(const QString& linha, const QString& delimitador, double id,
                                                PaginaEdoc pagina, const DescricaoSituacao& descricao);

// The situation's names as the database gives them, each letter asked
// once.
[[nodiscard]] DescricaoSituacao DescricaoSituacaoEmCache();

// Whether the upper-cased answer reports a server exception.
[[nodiscard]] bool validaExceptionSemRetornarExcecao(const QString& retorno);
// Raises the server's exception: its name, a blank and the rest of the
// answer ("EXCEPTION|EspdManNFeHandleNotFoundException|message" with "|").
void validaException(const QString& retorno, const QString& delimitador);

}  // namespace zelva::edoc
