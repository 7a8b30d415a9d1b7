#pragma once
// Making addresses and texts safe to show in a log or on the screen.
#include <string>
#include <string_view>

namespace explore {

// The address without its query, fragment, user name or password: "https://u:p@host/a/b?sig=x" gives
// "https://host/a/b". Text that is not an address loses everything from the first '?' or '#'.
std::string RedactAddress(std::string_view address);

// `text` with every web address in it redacted as above: for a log line that quotes a server's answer or an error.
// An address runs from its scheme to the first blank, quote, backslash or angle bracket.
std::string RedactAddressesIn(std::string_view text);

// `text` with the value of every access signature in it ("sig=...", in any case, up to the next '&', blank, quote,
// backslash or angle bracket) replaced by "***": a signature stays hidden in a text cut short or with no scheme.
std::string MaskSignatures(std::string_view text);

// A text that may quote what came from the network (an answer, a parser's message about it, an error), made safe for
// a log line or the screen: the input a parser's message quotes is left out, every address loses its query and every
// signature is masked. Every such line goes through here.
std::string RedactNetworkText(std::string_view text);

// `text` with every occurrence of `secret` replaced by "***"; an empty secret changes nothing.
std::string MaskSecret(std::string_view text, std::string_view secret);

}  // namespace explore
