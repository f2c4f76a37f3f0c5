// Plugs the social features in: the chat window and the other-player card with their template components, the
// navigator's chat key, the chat pushes, the shield list of each login, and the chat store's end at logout. Call
// once at start, after the UI frame.
#pragma once

void RegisterSocial();
