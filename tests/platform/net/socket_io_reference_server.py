"""A push channel server from another implementation of the protocol, for testing our client against.

Prints its port once it listens. On both namespaces "handshake" is acknowledged with the ids it carried; a
"/guild" handshake is also answered with a "chat:receive" event. GET /hello answers "hello". Given a
certificate and a key file, it serves over TLS.
"""
import asyncio
import ssl
import sys

import socketio
from aiohttp import web


async def main():
    sio = socketio.AsyncServer(async_mode="aiohttp", ping_interval=1, ping_timeout=1)
    app = web.Application()
    sio.attach(app)

    @sio.on("handshake")
    async def root_handshake(sid, player_id, guild_id):
        return [player_id, guild_id]

    @sio.on("handshake", namespace="/guild")
    async def guild_handshake(sid, player_id, guild_id):
        await sio.emit("chat:receive", {"entry": '{"Text":"hello"}'}, to=sid, namespace="/guild")
        return [{"entry": "{}"}], ["{}"]

    async def hello(request):
        return web.Response(text="hello")

    app.router.add_get("/hello", hello)

    context = None
    if len(sys.argv) == 3:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(sys.argv[1], sys.argv[2])

    runner = web.AppRunner(app)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", 0, ssl_context=context)
    await site.start()
    print(site._server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Event().wait()


asyncio.run(main())
