#pragma once

#include "common/data/profile.h"
#include "common/net/http.h"

// The two scripts that keep a shop's logo on the maker's server, and what their answers mean.
namespace zandor {

/// An answer that is not a number counts as this, and so does a failed state request.
inline constexpr int kNoLogoAnswer = 0;
inline constexpr int kLogoUploaded = 1;

/// Both throw NetworkError, and the upload FileError too.
int requestLogoState(const HttpRequest& request, const Account& account);
int requestLogoUpload(const HttpRequest& request, const Account& account, const Path& logo);

/// What an answer does to the logo window.
struct LogoVerdict {
    enum Effect { None, AllowOpening, ForbidOpening, ForbidUpload, ForbidBoth };

    const char* text = "";
    Effect effect = None;
};

LogoVerdict stateVerdict(int answer);
LogoVerdict uploadVerdict(int answer);

}  // namespace zandor
